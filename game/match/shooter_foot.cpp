#include "game/match/shooter_foot.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/match/action_manager.h"
#include "game/match/ball.h"
#include "game/match/shooter.h"

namespace sh {

void ShooterFoot::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("ball")) return;
  Shooter* taker = shooter ? shooter->getComponent<Shooter>() : nullptr;
  // One kick a penalty. In slow frames the ball leaves at the end of the frame, when the foot has
  // already swung on past it, and flies back through the foot: a second kick would count twice.
  if (taker && taker->Ball && taker->Ball->ActionManager && taker->Ball->ActionManager->ballKicked) return;
  Log::info("SHUTNO LOPTU");
  if (taker) taker->KickMoment(*this);
}

}  // namespace sh
