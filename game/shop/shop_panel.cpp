/*
 * Runs the glove shop: it clones one button per glove, lays the buttons out for the screen's
 * orientation, and sells and selects gloves. The first onEnable builds the buttons and later ones
 * refresh them; each also starts the orientation watch, whose callback onOrientation does the
 * whole layout. A click goes to PickGlove, which accepts an owned glove or charges for a locked
 * one, then to gloveSelected, which stores the choice and the ownership. Coins, ownership and the
 * chosen index live in PauseManagerPersistent and are written to the preferences, while each
 * button carries its own unlockStatus, the value PickGlove tests.
 */
#include "game/shop/shop_panel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/app_env.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_state/orientation.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/pref_keys.h"
#include "game/match/fade.h"
#include "game/menus/button_grid.h"
#include "game/shop/glove_select_button.h"

namespace sh {
namespace {

constexpr float kGridTop = 0.37f;
constexpr float kGridRowStep = 0.8f;

void replaceAll(std::string& s, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that itself contains the pattern
  // is not replaced again.
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
}

void flash(const Ref<Text>& label) {
  if (!label) return;
  if (Fade* fade = label->gameObject().getComponent<Fade>()) fade->startRoutine(fade->textFlash(label));
}

}  // namespace

int gloveStatusDigit(const std::string& status, int index) {
  if (index < 0) return -1;
  if (index >= static_cast<int>(status.size())) return 0;
  // isdigit is undefined for negative values, which a plain char may hold, hence the unsigned
  // cast.
  const unsigned char c = static_cast<unsigned char>(status[static_cast<size_t>(index)]);
  return std::isdigit(c) ? c - '0' : -1;
}

void ShopPanel::awake() {
  Log::info("Shop Panel awake");
}

void ShopPanel::onEnable() {
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  if (!gloveSelectButtonsArr.empty()) {
    updateGloves();
  } else {
    Log::info("Shop Panel initialization");
    // A filled array marks the buttons as made. It needs its full size before
    // gloveSelectionButtonsInit, which writes by index; the max keeps a negative count from
    // turning into a huge size.
    gloveSelectButtonsArr.assign(static_cast<size_t>(std::max(numOfGloves, 0)), Ref<Button>());
    gloveSelectionButtonsInit();
    reward = m->prizePerSaveBasic * 10;
    // The placeholder is used up here, so the label keeps this number: a basic prize of 5 shows
    // 50.
    if (rewardAdButtonText) replaceAll(rewardAdButtonText->text, "***", std::to_string(reward));
  }
  // A flash cut short when the panel was last closed would leave its label switched off.
  for (const Ref<Text>& label : {topText, rewardAdButtonText})
    if (label) label->setEnabled(true);
  hideMask();
  startRoutine(CheckForChange());
  creditsUpdate();
  preloadRewardAd();
}

void ShopPanel::gloveSelectionButtonsInit() {
  if (!gloveSelectButton) return;
  const std::string& status = PauseManagerPersistent::Instance()->glovesStatus;
  // Decides only whether to log; the loop below runs either way. A digit such as 2 counts as
  // damage here, yet gloveStatusDigit returns it, and PickGlove then neither sells nor selects
  // that glove.
  const bool readable =
      static_cast<int>(status.size()) >= numOfGloves &&
      std::all_of(status.begin(), status.end(), [](char c) { return c == '0' || c == '1'; });
  if (!readable)
    Log::error("Stored glove ownership \"" + status +
               "\" is damaged; gloves past its end can be bought, unreadable ones are kept as they are.");
  for (int i = 0; i < numOfGloves; ++i) {
    GameObject& clone = world().instantiate(gloveSelectButton->gameObject(), &gameObject());
    clone.name = "GloveButton" + std::to_string(i);
    clone.transform().localPosition = {0.0f, 0.0f, 0.0f};
    clone.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    clone.setActive(true);  // the template itself is kept switched off
    gloveSelectButtonClone = Ref<Button>(clone.getComponent<Button>());
    gloveButtonScript = Ref<GloveSelectButton>(clone.getComponent<GloveSelectButton>());
    if (gloveButtonScript) {
      gloveButtonScript->buttonID = i;
      gloveButtonScript->unlockStatus = gloveStatusDigit(status, i);
      // Glove 0 is free and glove 3 costs 450.
      gloveButtonScript->glovePrice = kPriceStep * i;
      gloveButtonScript->SetGloveLooks();
    }
    if (gloveSelectButtonClone) {
      // The listener tests its Ref at the click, so it does nothing once the panel is gone; i is
      // captured by value because the loop variable ends with the loop.
      Ref<ShopPanel> self(this);
      gloveSelectButtonClone->onClick.addListener([self, i] {
        if (self) self->PickGlove(i);
      });
    }
    gloveSelectButtonsArr[static_cast<size_t>(i)] = gloveSelectButtonClone;
  }
}

Routine ShopPanel::CheckForChange() {
  return orientationWatch(
      &orientation, 0.2f,
      [this] {
        if (canvas) topCanvasTransform = Ref<RectTransform>(canvas->getComponent<RectTransform>());
      },
      [this](const std::string& now) { onOrientation(now); });
}

void ShopPanel::onOrientation(const std::string& now) {
  orientation = now;
  // Resize first: the grid and the height read below both depend on the canvas as fitCanvas leaves
  // it.
  fitCanvas(now == kPortrait ? portraitScale : 1.0f);
  positionGloveButtons();
  if (!topCanvasTransform) return;
  const bool landscape = now == kLandscape;
  const float h = topCanvasTransform->height();
  auto placeAt = [](GameObject* o, float y) {
    if (!o) return;
    if (RectTransform* rt = o->getComponent<RectTransform>())
      rt->setLocalPosition({o->transform().localPosition.get().x, y, 0.0f});
  };
  // With h at 1000 the headline goes to y 440 in landscape and 400 in portrait, the ad button to
  // -430 and -400; each keeps its x.
  placeAt(topText ? &topText->gameObject() : nullptr, (landscape ? 0.44f : 0.4f) * h);
  placeAt(rewardAdButton ? &rewardAdButton->gameObject() : nullptr, (landscape ? -0.43f : -0.4f) * h);
}

void ShopPanel::fitCanvas(float scale) {
  RectTransform* area = canvas ? canvas->getComponent<RectTransform>() : nullptr;
  RectTransform* parent = area ? area->parentRect() : nullptr;
  if (!parent || scale <= 0.0f) return;
  const glm::vec2 room = parent->size();
  // A parent of 1080 by 1920 at scale 1.5 gives an area of 720 by 1280, which the scale draws at
  // 1080 by 1920 again, so the parent stays filled. The check above keeps zero out of the
  // division.
  area->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, room.x / scale);
  area->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, room.y / scale);
  canvas->transform().localScale = glm::vec3(scale, scale, 1.0f);
}

void ShopPanel::positionGloveButtons() {
  const ButtonGridLayout grid =
      arrangeButtonGrid(canvas.get(), gloveSelectButton.get(), gloveSelectButtonsArr, topText.get(),
                        orientation == kLandscape ? 5 : 4, kGridTop, kGridRowStep);
  if (grid.columns == 0) return;  // not wired yet
  numOfColumns = grid.columns;
  numOfRows = grid.rows;
}

void ShopPanel::updateGloves() {
  for (const Ref<Button>& b : gloveSelectButtonsArr)
    if (GloveSelectButton* g = b ? b->getComponent<GloveSelectButton>() : nullptr) g->SetGloveLooks();
}

void ShopPanel::creditsUpdate() {
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  m->checkSound(m->soundStatus);
  if (topText) topText->text = "YOUR CREDITS: " + std::to_string(m->myCoins);
  updateGloves();
}

GloveSelectButton* ShopPanel::glove(int buttonID) const {
  if (buttonID < 0 || buttonID >= static_cast<int>(gloveSelectButtonsArr.size())) return nullptr;
  const Ref<Button>& b = gloveSelectButtonsArr[static_cast<size_t>(buttonID)];
  return b ? b->getComponent<GloveSelectButton>() : nullptr;
}

void ShopPanel::PickGlove(int buttonID) {
  GloveSelectButton* b = glove(buttonID);
  if (!b) return;
  if (b->unlockStatus == 1) {
    gloveSelected(buttonID);
    return;
  }
  if (b->unlockStatus != 0) return;
  Log::info("Rukavica je zakljucana");
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  // Strictly less, so the exact price is enough: 300 credits buy glove 2 and leave 0.
  if (m->myCoins < b->glovePrice) {
    Log::info("nema dovoljno kredita");
    if (topText) topText->text = "NOT ENOUGH CREDITS";
    flash(topText);
    flash(rewardAdButtonText);
    startRoutine(restoreHeadline());
    return;
  }
  Log::info("Ima dovoljno kredita");
  b->unlockStatus = 1;
  m->myCoins -= b->glovePrice;
  writePref(pref_keys::kMyCoins, m->myCoins);
  AppEnv::prefs().save();
  creditsUpdate();
  // This call completes the purchase by writing the ownership digit; the steps above store only
  // the coins.
  gloveSelected(buttonID);
}

Routine ShopPanel::restoreHeadline() {
  // Real time: the headline comes back even if the game's clock stands still.
  co_await wait::realSeconds(kHeadlineRestoreSeconds);
  creditsUpdate();
}

void ShopPanel::gloveSelected(int buttonID) {
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  m->myGloveIndex = buttonID;
  Preferences& prefs = AppEnv::prefs();
  writePref(pref_keys::kMyGloveIndexSaved, buttonID, prefs);
  std::string status = m->glovesStatus;
  // Pads a short string with locked gloves: "10" and glove 4 give "10000", then "10001". PickGlove
  // passes only IDs that glove() accepted, so the index is not negative.
  if (static_cast<int>(status.size()) <= buttonID) status.resize(static_cast<size_t>(buttonID) + 1, '0');
  status[static_cast<size_t>(buttonID)] = '1';
  m->glovesStatus = status;
  writePref(pref_keys::kGlovesStatusGkpW, status, prefs);
  prefs.save();
  if (GloveSelectButton* b = glove(buttonID)) b->SetGloveLooks();
  // Leaves the Image enabled on the chosen button alone. The others are redrawn here, the chosen
  // one just above.
  for (int i = 0; i < static_cast<int>(gloveSelectButtonsArr.size()); ++i) {
    GloveSelectButton* g = glove(i);
    if (!g) continue;
    Image* face = g->getComponent<Image>();
    if (face) face->setEnabled(i == buttonID);
    if (i != buttonID) g->SetGloveLooks();
  }
}

void ShopPanel::resetGloves() {
  for (int i = 0; i < static_cast<int>(gloveSelectButtonsArr.size()); ++i)
    if (GloveSelectButton* g = glove(i)) g->unlockStatus = g->buttonID == 0 ? 1 : 0;
}

void ShopPanel::testPick() {
  Log::info("TestPick");
}

}  // namespace sh
