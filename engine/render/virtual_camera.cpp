/*
 * Turns the driven camera part of the way towards its target on each late update, and leaves its
 * position alone.
 */
#include "engine/render/virtual_camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace sh {

void VirtualCamera::lateUpdate() {
  Camera* cam = camera.get();
  GameObject* target = lookAt.get();
  if (!cam || !target) return;
  Transform& t = cam->transform();
  glm::vec3 dir = target->transform().position() - t.position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  // When looking almost straight up or down, the y axis is nearly parallel to dir and fixes no
  // sideways direction, so z takes over.
  const glm::vec3 up = std::abs(dir.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::quat want = glm::quatLookAtLH(dir, up);
  // Exponential easing: the same share of the remaining turn per second at any frame rate.
  const float dt = world().time().deltaTime;
  // Damping 3 over a 0.1 s frame gives 1 - e^-0.3, about 0.26 of the turn; 0 or less snaps at
  // once.
  const float share = damping > 0.0f ? 1.0f - std::exp(-damping * dt) : 1.0f;
  if (share <= 0.0f) return;
  t.setRotation(glm::normalize(glm::slerp(t.rotation(), want, share)));
}

}  // namespace sh
