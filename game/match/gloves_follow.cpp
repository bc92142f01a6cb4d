#include "game/match/gloves_follow.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace sh {
namespace {

// +z along `forward`, +y as close to `up` as it can be. A zero forward gives no turn at all, and an
// up along the forward falls back to the shortest turn onto it, so the pose never turns to NaN.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::length(forward) < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 z = glm::normalize(forward);
  const glm::vec3 side = glm::cross(up, z);
  if (glm::length(side) < 1e-6f) return glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), z);
  const glm::vec3 x = glm::normalize(side);
  const glm::vec3 y = glm::cross(z, x);
  return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

void GlovesFollow::update() {
  Camera* camera = Camera::main();
  if (!camera) return;
  const glm::vec2 pointer = world().input().pointerPosition();
  mousePosition = glm::vec3(pointer.x, pointer.y + 50.0f, 0.0f);
  mousePosition.z = camera->worldToScreenPoint(transform().position()).z;
  if (goalLine) {
    const float lowest = camera->worldToScreenPoint(goalLine->transform().position()).y;
    if (mousePosition.y < lowest) mousePosition.y = lowest;
  }
  transform().setPosition(camera->screenToWorldPoint(mousePosition));
  if (glovesLookAt) {
    const Transform& target = glovesLookAt->transform();
    transform().setRotation(lookRotation(target.position() - transform().position(), target.forward()));
  }
  transform().localRotation =
      transform().localRotation * glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace sh
