#include "game/match/shooter_foot.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/match/shooter.h"

namespace sh {

void ShooterFoot::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("ball")) return;
  Log::info("SHUTNO LOPTU");
  if (Shooter* taker = shooter ? shooter->getComponent<Shooter>() : nullptr) taker->KickMoment(*this);
}

}  // namespace sh
