/*
 * Each frame moves the rigid body found by start to the world point under the pointer; without
 * that body or a main camera, the frame is skipped.
 */
#include "game/match/object_follow_cursor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace sh {

void ObjectFollowCursor::start() {
  rbody = getComponent<Rigidbody>();
}

void ObjectFollowCursor::update() {
  Camera* camera = Camera::main();
  if (!camera || !rbody) return;
  const glm::vec2 pointer = world().input().pointerPosition();
  const float depth = -camera->transform().position().z;
  rbody->setPosition(camera->screenToWorldPoint(glm::vec3(pointer, depth)));
}

}  // namespace sh
