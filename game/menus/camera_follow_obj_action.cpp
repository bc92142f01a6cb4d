/*
 * Moves its object towards endPosition at a fixed speed while `go` is set. start() clears the
 * flag, so it must be set after that; it stays set on arrival, and a changed endPosition starts a
 * new flight.
 */
#include "game/menus/camera_follow_obj_action.h"

#include "engine/core/vector_math.h"
#include "engine/core/world.h"
#include "game/menus/camera_follow_object.h"

namespace sh {

void cameraFollowObjAction::start() {
  go = false;
}

void cameraFollowObjAction::update() {
  if (!go) return;
  Transform& t = transform();
  const glm::vec3 d = endPosition - t.position();
  if (glm::dot(d, d) >= CameraFollowObject::kArrivedSquared)
    t.setPosition(moveTowards(t.position(), endPosition, movementSpeed * world().time().deltaTime));
}

}  // namespace sh
