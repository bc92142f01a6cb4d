/*
 * Plays one of two looping lessons with a headline, a target picture and a finger picture. start
 * records the resting positions, settles the mode and launches the matching routine. Each routine
 * is a state machine over tutorialPhase, whose last phase calls resetLesson and so begins the next
 * round. The saving lesson advances its phases by timed waits, while in the shooting lesson
 * targetMovement moves the target and itself ends the first two phases.
 */
#include "game/tutorial/tutorial.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"

namespace sh {
namespace {

constexpr int kLiftedFinger = 0;
constexpr int kPressingFinger = 1;
constexpr float kSwaySpeed = 400.0f;
constexpr float kClimbSpeed = 30.0f;

// The Transform as the layout last left it.
glm::vec3 localOf(GameObject& object) {
  if (RectTransform* rt = object.getComponent<RectTransform>()) rt->sync();
  return object.transform().localPosition;
}

void placeLocal(const Ref<GameObject>& object, float x, float y) {
  if (!object) return;
  object->transform().localPosition = {x, y, localOf(*object).z};
}

}  // namespace

void Tutorial::start() {
  tutPointerSprite = tutPointer ? tutPointer->getComponent<Image>() : nullptr;
  pManager = PauseManagerPersistent::Instance();
  targetCounter = 0;
  tutorialPhase = 0;
  if (tutPointer) {
    // Read before any movement: resetLesson returns the pictures to these positions, and the
    // target's x is also the centre of its sway.
    const glm::vec3 p = localOf(*tutPointer);
    pointerStartX = p.x;
    pointerStartY = p.y;
  }
  targetXDirection = 1;
  if (tutTarget) {
    const glm::vec3 p = localOf(*tutTarget);
    targetStartX = p.x;
    targetStartY = p.y;
  }

  // The player never shoots in the match, so a shooting lesson there would teach a control the
  // game does not have: both first shots teach saving.
  if (world().activeScene().name == kActionScene && !pManager->tutorialShown && pManager->shotNum <= 1)
    tutMode = kDefendTut;

  // Compared after the override above, so the match can replace the configured mode. Any other
  // text, an empty one included, switches the lesson off.
  if (tutMode == kShootTut)
    startRoutine(howToShoot());
  else if (tutMode == kDefendTut)
    startRoutine(howToDefend());
  else
    gameObject().setActive(false);
}

void Tutorial::setHeadline(const char* text) {
  if (tutText) tutText->text = text;
}

void Tutorial::showFinger(int index) {
  // With no sprite at this index the finger keeps the picture it had.
  if (tutPointerSprite && index < static_cast<int>(tutPointerSprites.size()))
    tutPointerSprite->sprite = tutPointerSprites[static_cast<size_t>(index)];
}

void Tutorial::resetLesson() {
  targetCounter = 0;
  placeLocal(tutPointer, pointerStartX, pointerStartY);
  placeLocal(tutTarget, targetStartX, targetStartY);
  tutorialPhase = 0;
  targetXDirection = 1;
}

Routine Tutorial::howToShoot() {
  for (;;) {
    switch (tutorialPhase) {
      case 0:
        setHeadline("HOW TO SHOOT?");
        // Nothing in this case raises the phase: targetMovement does so once the target has
        // reversed three times and come back near the centre.
        targetMovement(3, 0.0f);
        co_await wait::endOfFrame();
        co_await wait::endOfFrame();
        break;
      case 1:
        setHeadline("PRESS AND HOLD");
        showFinger(kPressingFinger);
        targetMovement(2, kClimbSpeed);
        co_await wait::endOfFrame();
        co_await wait::endOfFrame();
        break;
      case 2:
        setHeadline("RELEASE TO KICK");
        showFinger(kLiftedFinger);
        // The target rests where the climb left it, because this phase does not call
        // targetMovement.
        co_await wait::seconds(2.0);
        ++tutorialPhase;
        co_await wait::endOfFrame();
        break;
      case 3:
        resetLesson();
        co_await wait::endOfFrame();
        co_await wait::endOfFrame();
        break;
      default:
        co_await wait::endOfFrame();
        break;
    }
  }
}

Routine Tutorial::howToDefend() {
  Image* targetImage = nullptr;
  for (;;) {
    // Looked up on every pass, so a target that disappears during a wait gives null here instead
    // of a stale pointer.
    targetImage = tutTarget ? tutTarget->getComponent<Image>() : nullptr;
    switch (tutorialPhase) {
      case 0:
        setHeadline("HOW TO SAVE?");
        if (targetImage) targetImage->setEnabled(false);
        co_await wait::seconds(1.0);
        ++tutorialPhase;
        co_await wait::endOfFrame();
        break;
      case 1:
        setHeadline("WAIT TO SEE THE TARGET");
        if (targetImage) targetImage->setEnabled(true);
        co_await wait::seconds(1.5);
        ++tutorialPhase;
        co_await wait::endOfFrame();
        break;
      case 2:
        setHeadline("TAP THE TARGET");
        showFinger(kPressingFinger);
        if (tutTarget) {
          const glm::vec3 target = localOf(*tutTarget);
          // A target at x 100 puts the finger at x 135, at the same height.
          placeLocal(tutPointer, target.x + kTapOffsetX, target.y);
        }
        co_await wait::seconds(0.5);
        // Pressing for half a second and then lifting makes the gesture read as a tap. The four
        // waits add up to 5 seconds a round, plus a few frames.
        showFinger(kLiftedFinger);
        co_await wait::seconds(2.0);
        ++tutorialPhase;
        co_await wait::endOfFrame();
        break;
      case 3:
        resetLesson();
        co_await wait::endOfFrame();
        co_await wait::endOfFrame();
        break;
      default:
        co_await wait::endOfFrame();
        break;
    }
  }
}

void Tutorial::targetMovement(int targetCounterMax, float speedY) {
  if (!tutTarget) return;
  Transform& t = tutTarget->transform();
  // Called for its sync alone, so that the translation starts from the position the layout set;
  // the returned value is not needed.
  localOf(*tutTarget);
  const float dt = world().time().deltaTime;
  // World length along the target's own axes: the canvas's scale plays no part in the pace.
  t.translate(t.right() * (static_cast<float>(targetXDirection) * kSwaySpeed * dt));
  const float offset = t.localPosition.get().x - targetStartX;
  // Beyond the limit the direction is set back towards the centre, and only a change of direction
  // counts. At offset 75 moving right, the direction becomes -1 and the count rises; if the next
  // step is still outside at 72, the direction is already -1 and nothing is counted twice.
  if (std::abs(offset) > static_cast<float>(targetXLimit)) {
    const int direction = t.localPosition.get().x > targetStartX ? -1 : 1;
    if (direction != targetXDirection) ++targetCounter;
    targetXDirection = direction;
  }
  // The phase ends only within 49 units of the centre (0.7 times 70), so the next one never starts
  // with the target at the edge of its sway. The counter restarts because the following phase
  // counts its own reversals.
  if (std::abs(t.localPosition.get().x - targetStartX) < 0.7f * static_cast<float>(targetXLimit) &&
      targetCounter >= targetCounterMax) {
    targetCounter = 0;
    ++tutorialPhase;
  }
  t.translate(t.up() * (speedY * dt));
}

void Tutorial::visitRefs(RefVisitor& v) {
  // The finger sprites are not listed because they are held by shared_ptr, not by Ref.
  v(pManager);
  v(tutPointer);
  v(tutTarget);
  v(mainTarget);
  v(tutText);
  v(tutPointerSprite);
}

}  // namespace sh
