/*
 * Sizes and lifts the drawn ball by its body's distance from the main camera, then lays the shadow
 * under it.
 */
#include "game/match/ball_look.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace sh {

void BallLook::lateUpdate() {
  Transform& self = transform();
  Transform* body = self.parent();
  if (!body) return;
  const glm::vec3 centre = body->position();
  float scale = 1.0f;
  if (const Camera* camera = Camera::main()) {
    const float distance = glm::length(centre - camera->transform().position());
    // With the default values, 24 metres gives a scale of 1.5, and from 25.6 metres on it stays at
    // 1.6.
    scale = std::clamp(distance / trueSizeDistance, 1.0f, maxScale);
  }
  self.localScale = glm::vec3(scale);
  // Raised by what it grew, in world space, so its bottom stays where the real ball's is.
  self.localPosition = glm::conjugate(body->rotation()) * glm::vec3(0.0f, radius * (scale - 1.0f), 0.0f);

  if (!contactShadow) return;
  // Height of the real ball's underside above y = 0, never negative.
  const float height = std::max(centre.y - radius, 0.0f);
  Transform& shadow = contactShadow->transform();
  shadow.setPosition({centre.x, 0.006f, centre.z});
  // The shadow widens as the ball rises, by a quarter at 1 metre, while its opacity falls from 0.6
  // to nothing at 2.5 metres.
  shadow.localScale = glm::vec3(2.6f * radius * scale * (1.0f + height * 0.25f));
  if (Renderer* r = contactShadow->getComponent<Renderer>())
    if (auto m = r->material())
      m->setColor({1.0f, 1.0f, 1.0f, 0.6f * std::clamp(1.0f - height / 2.5f, 0.0f, 1.0f)});
}

}  // namespace sh
