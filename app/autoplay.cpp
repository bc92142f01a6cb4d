#include "app/autoplay.h"

#include <vector>

#include "app/autoplay_keeper.h"
#include "app/autoplay_shop.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"
#include "game/match/action_manager.h"
#include "game/menus/team_selection.h"
#include "services/consent/consent_dialog.h"

namespace sh {
namespace {

// A player takes a moment to read a screen before pressing on.
constexpr long long kSettleFrames = 30;
// An ad offer appears once its load is answered; a player gives it a second.
constexpr long long kShopLookFrames = 60;

bool shown(const Ref<GameObject>& o) {
  return o && o->activeInHierarchy();
}

}  // namespace

Autoplayer::Autoplayer(World& world, Settings settings)
    : world_(world),
      settings_(settings),
      rng_(static_cast<std::mt19937::result_type>(settings.seed ^ (settings.seed >> 32))),
      keeper_(std::make_unique<KeeperBrain>(settings.skill, rng_)) {}

Autoplayer::~Autoplayer() = default;

bool Autoplayer::press(glm::vec2 at) {
  finger_ = at;
  fingerDown_ = true;
  idleFrames_ = 0;
  world_.input().pointerDown(at);
  return true;
}

bool Autoplayer::tapButton(const char* name) {
  GameObject* o = world_.find(name);
  if (!o || !o->activeInHierarchy()) return false;
  Selectable* widget = o->getComponent<Selectable>();
  RectTransform* rect = o->getComponent<RectTransform>();
  if (!widget || !rect || !widget->isInteractable()) return false;
  return press(screenCentre(*rect));
}

// What stands between the player and the game: an ad (closed once its close button shows), the
// terms (accepted), a consent dialog (closed as it stands, ads left unpersonalised), the
// how-to-play panel ("GOT IT", else the pause button's cross).
bool Autoplayer::dismissPopups() {
  if (tapButton("CloseAdButton")) return true;
  if (tapButton("AcceptButton")) return true;
  for (ConsentDialogView* dialog : world_.findObjectsOfType<ConsentDialogView>()) {
    RectTransform* rect = dialog->closeButton ? dialog->closeButton->getComponent<RectTransform>() : nullptr;
    if (dialog->isOpen() && rect && dialog->closeButton->isInteractable()) return press(screenCentre(*rect));
  }
  PauseManagerPersistent* m = world_.findObjectOfType<PauseManagerPersistent>();
  if (!m) return false;
  if (shown(m->howToPlayPanel) && tapButton("HowToPlayCloseButton")) return true;
  if (shown(m->howToPlayPanel) || shown(m->optionsMenu)) return tapButton("PauseButton");
  return false;
}

// A player taps one of the teams open to them on the grid, which then shows the Next button.
void Autoplayer::pickTeam() {
  PauseManagerPersistent* m = world_.findObjectOfType<PauseManagerPersistent>();
  TeamSelection* grid = world_.findObjectOfType<TeamSelection>();
  if (!m || !grid || shown(m->nextButton)) return;
  std::vector<RectTransform*> open;
  for (size_t i = 0; i < grid->teamSelectButtonsArr.size() && i < m->teamsArr.size(); ++i) {
    Button* b = grid->teamSelectButtonsArr[i].get();
    RectTransform* rect = b ? b->gameObject().getComponent<RectTransform>() : nullptr;
    if (rect && m->teamsArr[i].size() > kTeamAvailabilityColumn &&
        m->teamsArr[i][kTeamAvailabilityColumn] == "Unlocked")
      open.push_back(rect);
  }
  if (open.empty()) return;
  press(screenCentre(*open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng_)]));
}

// After a cup the player looks in at the shop when the credits last seen buy the cheapest glove
// seen there (or before the first look), or for the cup's ad; otherwise plays on. The menu is
// touched only once its fly-in has ended, with the goalkeeper figure.
void Autoplayer::mainMenu() {
  GameObject* figure = world_.find("golman");
  if (!figure || !figure->activeInHierarchy()) return;
  const bool affordable = !cheapestSeen_ || (creditsSeen_ && *creditsSeen_ >= *cheapestSeen_);
  if (shopDue_ && (affordable || adWatchedInCup_ != cup_) && tapButton("ShopButton")) {
    shopDue_ = false;
    shopFrames_ = 0;
    boughtThisVisit_ = false;
    buying_ = -1;
    return;
  }
  shopDue_ = false;
  tapButton("PlayButton");
}

// In the shop: the cup's ad if one is offered, then the cheapest glove it does not own if the
// credits reach, chosen if buying did not choose it, then out through the close cross.
void Autoplayer::shop() {
  const ShopView v = lookAtShop(world_);
  if (v.credits) creditsSeen_ = v.credits;
  if (v.cheapest >= 0) cheapestSeen_ = v.cheapestPrice;
  if (v.cheapest < 0) cheapestSeen_ = 1 << 30;  // nothing left to buy
  if (shopFrames_ < kShopLookFrames || idleFrames_ < kSettleFrames) return;
  if (!v.credits) return;  // "NOT ENOUGH CREDITS" shows for a moment
  // Every step counts only once its tap got through: an ad over the shop takes the presses.
  if (scene_ == kMainMenuScene && v.adOffered && adWatchedInCup_ != cup_) {
    if (tapButton("RewardAdButton")) adWatchedInCup_ = cup_;
    return;
  }
  const std::string cheapest = "GloveButton" + std::to_string(v.cheapest);
  if (!boughtThisVisit_ && v.cheapest >= 0 && *v.credits >= v.cheapestPrice) {
    if (tapButton(cheapest.c_str())) {
      boughtThisVisit_ = true;
      buying_ = v.cheapest;
    }
    return;
  }
  if (buying_ >= 0 && v.chosen != buying_) {
    // An owned glove is chosen by a tap; one try, so an inert glove cannot hold the player here.
    if (tapButton(("GloveButton" + std::to_string(buying_)).c_str())) buying_ = -1;
    return;
  }
  tapButton("PauseButton");
}

void Autoplayer::navigate() {
  if (sceneFrame_ < kSettleFrames || idleFrames_ < kSettleFrames) return;
  const std::string& s = scene_;
  if (s == kStartScene) {
    tapButton("ContinueButton");
  } else if (s == kMainMenuScene) {
    mainMenu();
  } else if (s == kTeamSelectionScene) {
    pickTeam();
    if (!fingerDown_) tapButton("NextButton");
  } else if (s == kMatchIntroScene) {
    tapButton("NextButton");
  } else if (s == kMatchResultScene) {
    // A replay someone started is watched to its end, as a player would.
    if (GameObject* replay = world_.find("ReplayCanvas"); !replay || !replay->activeInHierarchy())
      tapButton("NextButton");
  } else if (s == kActionScene) {
    tapButton("AfterMatchNextButton");
  }
}

void Autoplayer::platformEvents() {
  ++sceneFrame_;
  ++idleFrames_;
  const std::string& now = world_.activeScene().name;
  if (now != scene_) {
    if (scene_ == kMatchResultScene) shopDue_ = true;
    if (now == kTeamSelectionScene) ++cup_;
    scene_ = now;
    sceneFrame_ = 0;
  }
  if (fingerDown_) {  // a tap lasts one frame
    fingerDown_ = false;
    world_.input().pointerUp(finger_);
    return;
  }
  if (sceneFrame_ > 2 && idleFrames_ > 2 && dismissPopups()) return;
  PauseManagerPersistent* m = world_.findObjectOfType<PauseManagerPersistent>();
  if (m && shown(m->shopPanel)) {
    ++shopFrames_;
    shop();
    return;
  }
  if (scene_ == kActionScene && settings_.keeper) {
    FingerAction a = keeper_->step(world_, finger_);
    if (a.kind == FingerAction::Press) {
      press(a.at);
      return;
    }
    if (a.kind == FingerAction::Move) {
      finger_ = a.at;
      world_.input().pointerMove(a.at);
    }
  }
  navigate();
}

void Autoplayer::render() {
  const MatchView view = lookAtMatch(world_);
  if (view.match) {
    keeper_->see(view);
    if (GameObject* d = world_.find("ActionManager"))
      if (ActionManager* director = d->getComponent<ActionManager>(); director && director->credits)
        if (const Text& t = *director->credits; t.enabled() && t.gameObject().activeInHierarchy())
          if (std::optional<int> c = creditsIn(t.text, "CREDITS: ")) creditsSeen_ = c;
  }
}

}  // namespace sh
