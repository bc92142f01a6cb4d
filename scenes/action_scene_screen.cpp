// The "Action" scene's canvas: announcement, score board, credits, shots-left gauge, result lamps,
// save-streak gloves, test buttons, and the after-match ad with its next button.
#include <string>

#include "content/poses.h"
#include "engine/anim/animator.h"
#include "engine/core/resources.h"
#include "engine/platform/app_env.h"
#include "engine/render/particle_system.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_factory.h"
#include "game/ads/interstitial_ad.h"
#include "game/match/display_glove.h"
#include "game/match/fade.h"
#include "game/match/shot_indicator.h"
#include "game/match/ui_test.h"
#include "scenes/action_scene_parts.h"
#include "scenes/scene_builders.h"
#include "scenes/screen_canvas.h"
#include "scenes/ui_layout.h"
#include "services/ads/ad_units.h"

namespace sh::action {
namespace {

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGold{1.0f, 0.85f, 0.25f, 1.0f};
// The score board's two rows, one line of its score apart, so the score's two lines sit beside them.
constexpr float kBoardRow = 42.0f;
constexpr glm::vec2 kBoardSize{560.0f, 110.0f};

Text& label(World& world, GameObject& parent, const char* name, const char* text, glm::vec2 size,
            glm::vec2 at, int fontSize, glm::vec4 colour = kWhite) {
  Text& t = ui::makeText(world, parent, name, text, size, at, fontSize);
  t.color = colour;
  t.raycastTarget = false;  // labels never stand between a finger and the pitch
  return t;
}

std::shared_ptr<Texture> texture(const char* spritePath) {
  auto sprite = Resources::load<Sprite>(spritePath);
  return sprite ? sprite->texture : nullptr;
}

// Ten lamps along the bottom edge; each shows a save or a goal for its penalty of the block.
void buildLamps(World& world, GameObject& canvas) {
  RectTransform& row = ui::makeRect(world, canvas, "ShotIndicators", {560.0f, 60.0f}, {0.0f, 0.0f});
  pinTo(row, {0.5f, 0.0f}, {0.0f, 45.0f});
  for (int k = 0; k < 10; ++k) {
    std::string name = "ShotNode" + std::to_string(k);
    Image& dark = ui::makeImage(world, row.gameObject(), name, Resources::load<Sprite>("Match/lampDark"),
                                {44.0f, 44.0f}, {-252.0f + 56.0f * static_cast<float>(k), 0.0f});
    dark.raycastTarget = false;
    GameObject& lamp = dark.gameObject();
    ShotIndicator& indicator = lamp.addComponent<ShotIndicator>();
    indicator.idx = k;
    indicator.indexInMyTeam = k;
    for (auto [child, art] :
         {std::pair{"DisplayShot_Goal", "Match/lampSave"}, {"DisplayShot_Missed", "Match/lampGoal"}}) {
      RectTransform& r = ui::makeRect(world, lamp, child, {44.0f, 44.0f}, {0.0f, 0.0f});
      RawImage& image = r.gameObject().addComponent<RawImage>();
      image.texture = texture(art);
      image.raycastTarget = false;
      image.setEnabled(false);
    }
  }
}

// The streak gloves' one state grows the glove from an empty slot (start) to full size (end). It does
// not run on by itself: the director shows it at one end or the other. It moves only the icon, so the
// glove object itself stays free for its tween.
std::shared_ptr<const AnimatorController> streakGloveController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto clip = std::make_shared<AnimationClip>("DisplayGlove");
    clip->scale("Icon", 0.0f, {0.0f, 0.0f, 1.0f}).scale("Icon", 0.35f, {1.15f, 1.15f, 1.0f});
    clip->scale("Icon", 0.5f, {1.0f, 1.0f, 1.0f});
    auto c = std::make_shared<AnimatorController>("DisplayGlove");
    c->layer().addState("DisplayGlove", clip, 0.0f);  // holds the pose it is played at
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

void buildStreakGloves(World& world, GameObject& canvas, Text& scoreBoard) {
  for (int id = 0; id < 3; ++id) {
    std::string name = "DisplayGlove" + std::to_string(id);
    RectTransform& slot = ui::makeRect(world, canvas, name, {40.0f, 40.0f}, {0.0f, 0.0f});
    // In a row to the right of the board, level with it.
    pinTo(slot, {0.5f, 1.0f}, {kBoardSize.x / 2.0f + 34.0f + 44.0f * static_cast<float>(id), -60.0f});
    GameObject& glove = slot.gameObject();
    glove.tag = "displayGlove";
    Image& frame = glove.addComponent<Image>();
    frame.color = {1.0f, 1.0f, 1.0f, 0.18f};
    frame.raycastTarget = false;
    Image& icon = ui::makeImage(world, glove, "Icon", Resources::load<Sprite>("Match/streakGlove"),
                                {40.0f, 40.0f}, {0.0f, 0.0f});
    icon.raycastTarget = false;
    icon.gameObject().transform().localScale = {0.0f, 0.0f, 1.0f};
    DisplayGlove& component = glove.addComponent<DisplayGlove>();
    component.id = id;
    component.resultText = scoreBoard;
    glove.addComponent<Animator>(streakGloveController());
  }
}

void buildScoreBoard(World& world, GameObject& canvas, Scene& s) {
  RectTransform& back = ui::makeRect(world, canvas, "DisplayBackground", kBoardSize, {0.0f, 0.0f});
  pinTo(back, {0.5f, 1.0f}, {0.0f, -60.0f});
  Image& panel = back.gameObject().addComponent<Image>();
  panel.color = {0.04f, 0.08f, 0.16f, 0.85f};
  panel.raycastTarget = false;
  s.displayBackground = &back.gameObject();
  GameObject& board = back.gameObject();
  // Name and goals side by side: the player's team on top, as the score reads "ours\ntheirs".
  const float nameX = -kBoardSize.x / 2.0f + 20.0f + 215.0f;
  s.team1Name = &label(world, board, "Team1Name", "", {430.0f, kBoardRow}, {nameX, kBoardRow / 2.0f}, 26);
  s.team2Name = &label(world, board, "Team2Name", "", {430.0f, kBoardRow}, {nameX, -kBoardRow / 2.0f}, 26);
  s.team1Name->alignment = TextAlignment::MiddleLeft;
  s.team2Name->alignment = TextAlignment::MiddleLeft;
  s.displayResult = &label(world, board, "DisplayResult", "0\n0", {80.0f, 2.0f * kBoardRow + 10.0f},
                           {kBoardSize.x / 2.0f - 55.0f, 0.0f}, 36, kGold);
  GameObject& confetti = world.createObject("Confetti", &s.displayResult->gameObject());
  ParticleSystem& burst = confetti.addComponent<ParticleSystem>();
  burst.playOnAwake = false;
  burst.loop = false;
  burst.duration = 1.0f;
  burst.emissionRate = 0.0f;
  burst.burstCount = 60;
  burst.startLifetime = 1.2f;
  burst.startSpeed = 3.0f;
  burst.startSize = 0.08f;
  burst.startColor = kGold;
  burst.coneAngle = 60.0f;
  burst.gravityModifier = 0.5f;
}

void buildGauge(World& world, GameObject& canvas, Scene& s) {
  RectTransform& radial = ui::makeRect(world, canvas, "RadialIndicator", {110.0f, 110.0f}, {0.0f, 0.0f});
  pinTo(radial, {1.0f, 0.0f}, {-90.0f, 150.0f});
  Image& bar = ui::makeImage(world, radial.gameObject(), "LoadingBar", Resources::load<Sprite>("Match/gauge"),
                             {110.0f, 110.0f}, {0.0f, 0.0f});
  bar.color = {0.3f, 0.85f, 0.4f, 1.0f};
  bar.raycastTarget = false;
  s.loadingBar = &bar.gameObject();
  s.shotsLeft = &readableOverScene(
      label(world, radial.gameObject(), "ShotsLeft", "10", {100.0f, 60.0f}, {0.0f, 0.0f}, 34));
}

GameObject& testButton(World& world, GameObject& canvas, const char* name, const char* text, const char* tag,
                       glm::vec2 offset) {
  Button& b = ui::makeButton(world, canvas, name, text, {150.0f, 48.0f}, {0.0f, 0.0f});
  pinTo(*b.getComponent<RectTransform>(), {0.0f, 0.5f}, offset);
  b.gameObject().tag = tag;
  b.gameObject().addComponent<UItest>();
  return b.gameObject();
}

void buildAfterMatch(World& world, GameObject& canvas, Scene& s) {
  RectTransform& mask = ui::makeRect(world, canvas, "AdMask", {0.0f, 0.0f}, {0.0f, 0.0f});
  fillParent(mask);
  mask.gameObject().addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.85f};
  s.adMask = &mask.gameObject();

  Button& next =
      ui::makeButton(world, canvas, "AfterMatchNextButton", "CONTINUE", {260.0f, 80.0f}, {0.0f, 0.0f});
  pinTo(*next.getComponent<RectTransform>(), {0.5f, 0.0f}, {0.0f, 150.0f});
  next.gameObject().setActive(false);
  s.afterMatchNextButton = &next.gameObject();

  GameObject& ad = world.createObject("InterstitialAd");
  InterstitialAdUnit& unit = ad.addComponent<InterstitialAdUnit>();
  InterstitialAd& flow = ad.addComponent<InterstitialAd>();
  flow.mask = s.adMask;
  flow.afterMatchNextButton = s.afterMatchNextButton;
  Ref<InterstitialAd> f(flow);
  unit.onAdLoaded.addPersistentListener([f] {
    if (f) f->InterstitialLoadedOK();
  });
  unit.onAdFailedToLoad.addPersistentListener([f] {
    if (f) f->InterstitialFailedToLoad();
  });
  unit.onAdClosed.addPersistentListener([f] {
    if (f) f->InterEndedOrError();
  });
  unit.onAdFailedToShow.addPersistentListener([f] {
    if (f) f->InterEndedOrError();
  });
}

}  // namespace

void buildScreen(World& world, Scene& s) {
  GameObject& canvas = makeScreenCanvas(world, "ActionCanvas");
  s.canvas = &canvas;
  s.shotAnnouncement = &readableOverScene(
      label(world, canvas, "ShotAnnouncement", "", {1000.0f, 150.0f}, {0.0f, 120.0f}, 64, kGold));
  s.shotAnnouncement->gameObject().addComponent<Fade>();
  s.subtitle = &readableOverScene(label(world, canvas, "ShotAnnouncementSubtitle",
                                        "TAP WHERE YOUR KEEPER DIVES", {900.0f, 50.0f}, {0.0f, 40.0f}, 30));
  s.howToShoot = &readableOverScene(label(world, canvas, "HowToShootText", "WATCH THE TARGET, THEN TAP",
                                          {700.0f, 50.0f}, {0.0f, -120.0f}, 26));
  s.howToSave = &readableOverScene(label(world, canvas, "HowToSaveText", "MOVE YOUR FINGER TO CATCH",
                                         {700.0f, 50.0f}, {0.0f, -170.0f}, 26));
  // Under the announcement and its subtitle, so a grade never covers "SAVE!" or "GOAL!".
  s.diveGrade =
      &readableOverScene(label(world, canvas, "DiveGrade", "", {700.0f, 50.0f}, {0.0f, -20.0f}, 34));
  buildScoreBoard(world, canvas, s);
  buildStreakGloves(world, canvas, *s.displayResult);
  s.credits = &readableOverScene(
      label(world, canvas, "Credits", "CREDITS: 0", {300.0f, 44.0f}, {0.0f, 0.0f}, 26, kGold));
  pinTo(*s.credits->rectTransform(), {0.0f, 1.0f}, {170.0f, -140.0f});
  s.credits->gameObject().addComponent<Fade>();
  buildGauge(world, canvas, s);
  buildLamps(world, canvas);
  // Development controls: they win matches and skip the ad, so players never get them.
  if (AppEnv::flag(kTestButtonsFlag)) {
    testButton(world, canvas, "ResetButton", "NEXT SHOT", "Reset", {85.0f, -110.0f});
    testButton(world, canvas, "EndMatchButton", "END MATCH", "Untagged", {85.0f, -170.0f});
  }
  buildTutorial(world, s);  // under the after-match ad's mask
  buildAfterMatch(world, canvas, s);
}

}  // namespace sh::action
