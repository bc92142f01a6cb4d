/*
 * Moves a player through the states IDLE, RUN and STOP. The run starts when the Shooter's state
 * reads "RUN" and ends near the meeting target or, once ActionManager reports the kick, when the
 * player has slowed enough. After STOP, update does nothing until onEnable sets IDLE again.
 */
#include "game/match/defender.h"

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/vector_math.h"
#include "engine/core/world.h"
#include "game/match/action_manager.h"
#include "game/match/shooter.h"

namespace sh {

void Defender::onEnable() {
  GameObject* director = world().find("ActionManager");
  ActionManager = director ? director->getComponent<sh::ActionManager>() : nullptr;
  meetingTargetTransform = meetingTarget;
  ballTransform = Ball;
  defenderAnimator = gameObject().getComponentInChildren<Animator>();
  defenderStatus = "IDLE";
}

void Defender::update() {
  if (defenderStatus.empty() || defenderStatus == "STOP" || !meetingTargetTransform) return;
  Transform& t = transform();
  const glm::vec3 spot = meetingTargetTransform->transform().position();
  // Keeps the player's own height, so turning, running and the distances below are purely
  // horizontal.
  targetPosition = glm::vec3(spot.x, t.position().y, spot.z);

  if (defenderStatus == "IDLE") {
    t.lookAt(targetPosition);
    const Shooter* taker = shooter ? shooter->getComponent<Shooter>() : nullptr;
    if (taker && taker->shooterState == "RUN") {
      if (defenderAnimator) defenderAnimator->setTrigger("run");
      defenderStatus = "RUN";
    }
    return;
  }

  if (defenderStatus != "RUN") return;
  // No turning while running: the facing of the last idle frame is kept.
  t.setPosition(moveTowards(t.position(), targetPosition, runSpeed * 30.0f * world().time().deltaTime));
  const float d = glm::distance(t.position(), targetPosition);
  if (d < 3.0f) {
    if (defenderAnimator) defenderAnimator->setTrigger("tackle");
    defenderStatus = "STOP";
  }
  if (ActionManager && ActionManager->ballKicked) {
    // Applied every frame after the kick: the default 0.1 drops below 0.05 after 139 frames.
    runSpeed *= 0.995f;
    if (defenderAnimator) defenderAnimator->setTrigger("walk");
    // After the kick, 5 units from the spot is close enough to stop, instead of 3.
    if (d < 5.0f || runSpeed < 0.05f) {
      if (defenderAnimator) defenderAnimator->setTrigger("backToIdle");
      defenderStatus = "STOP";
    }
  }
}

}  // namespace sh
