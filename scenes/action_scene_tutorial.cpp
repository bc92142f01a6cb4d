// The lesson card of the match: a headline, the target and a finger that taps it.
#include "content/tutorial_sprites.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_factory.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_layout.h"
#include "scenes/action_scene_parts.h"

namespace sh::action {
namespace {

using Place = TutorialLayout::Place;

constexpr glm::vec2 kCardSize{310.0f, 300.0f};
constexpr glm::vec2 kTargetAt{-45.0f, -10.0f};
constexpr float kTargetSize = 84.0f;
constexpr glm::vec2 kFingerSize{116.0f * content::kFingerAspect, 116.0f};
// The finger's pivot, where the lesson places it: the tap offset right of the fingertip, so that
// the tip lands on the target's centre.
constexpr glm::vec2 kFingerPivot{content::kFingerTip.x + Tutorial::kTapOffsetX / kFingerSize.x,
                                 content::kFingerTip.y};
constexpr glm::vec2 kFingerStart{85.0f, -40.0f};

// Beside the goal on a wide screen; on a tall one, twice the size on the free grass under it. The
// headline grows with the card: labels draw their glyphs at their transform's scale.
const Place kCardLandscape{.anchor = {1.0f, 0.5f}, .offset = {-175.0f, 10.0f}, .size = kCardSize};
const Place kCardPortrait{.anchor = {0.5f, 0.0f}, .offset = {0.0f, 400.0f}, .size = kCardSize, .scale = 2.0f};

}  // namespace

void buildTutorial(World& world, Scene& s) {
  RectTransform& card = ui::makeRect(world, *s.canvas, "Tutorial", kCardSize, {0.0f, 0.0f});
  GameObject& tutorial = card.gameObject();
  Image& back = tutorial.addComponent<Image>();
  back.color = {0.04f, 0.08f, 0.16f, 0.72f};
  back.raycastTarget = false;

  Text& headline = ui::makeText(world, tutorial, "TutText", "", {290.0f, 70.0f}, {0.0f, 106.0f}, 26);
  headline.color = {1.0f, 0.85f, 0.25f, 1.0f};
  headline.raycastTarget = false;

  Image& target =
      ui::makeImage(world, tutorial, "TutTarget", Resources::load<Sprite>(content::kTutorialTarget),
                    {kTargetSize, kTargetSize}, kTargetAt);
  target.raycastTarget = false;

  Image& finger = ui::makeImage(world, tutorial, "TutPointer",
                                Resources::load<Sprite>(content::kFingerLifted), kFingerSize, {0.0f, 0.0f});
  finger.raycastTarget = false;
  RectTransform& fingerRect = *finger.rectTransform();
  fingerRect.setPivot(kFingerPivot);
  fingerRect.setAnchoredPosition(kFingerStart);

  Tutorial& lesson = tutorial.addComponent<Tutorial>();
  lesson.tutPointer = finger.gameObject();
  lesson.tutTarget = target.gameObject();
  lesson.tutPointerSprites = {Resources::load<Sprite>(content::kFingerLifted),
                              Resources::load<Sprite>(content::kFingerPressing)};
  lesson.tutText = headline;
  if (GameObject* aim = world.find("Target")) lesson.mainTarget = aim;
  lesson.tutMode = "";  // the match has no lesson of its own beyond a new player's first shots

  TutorialLayout& layout = tutorial.addComponent<TutorialLayout>();
  layout.pieces.push_back({Ref<RectTransform>(card), kCardLandscape, kCardPortrait});
}

}  // namespace sh::action
