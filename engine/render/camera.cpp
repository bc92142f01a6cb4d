#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"

namespace sh {

namespace {

bool usable(const GameObject& o) {
  return !o.destroyRequested() && o.activeInHierarchy();
}

}  // namespace

float Camera::pixelWidth() const {
  return static_cast<float>(std::max(world().screen().width, 1));
}
float Camera::pixelHeight() const {
  return static_cast<float>(std::max(world().screen().height, 1));
}
float Camera::aspect() const {
  return pixelWidth() / pixelHeight();
}

// Both conversions work in view space straight from the field of view, so that a round trip is
// exact; projectionMatrix() describes the same mapping for the backends.
glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = glm::vec3(viewMatrix() * glm::vec4(world, 1.0f));
  const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
  float z = v.z;
  if (std::abs(z) < 1e-7f) z = std::copysign(1e-7f, z);  // on the camera plane: far off screen
  const float ndcX = v.x / (z * t * aspect());
  const float ndcY = v.y / (z * t);
  return {(ndcX * 0.5f + 0.5f) * pixelWidth(), (ndcY * 0.5f + 0.5f) * pixelHeight(), v.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
  const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float ndcX = screen.x / pixelWidth() * 2.0f - 1.0f;
  const float ndcY = screen.y / pixelHeight() * 2.0f - 1.0f;
  const glm::vec3 v(ndcX * screen.z * t * aspect(), ndcY * screen.z * t, screen.z);
  return transform().position() + transform().rotation() * v;
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 origin = screenToWorldPoint({screen, nearClipPlane});
  // Through the point one unit deep rather than from the camera's position, so that a near plane
  // of zero still gives a direction.
  const glm::vec3 further = screenToWorldPoint({screen, nearClipPlane + 1.0f});
  return {origin, glm::normalize(further - origin)};
}

glm::mat4 Camera::viewMatrix() const {
  const glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(transform().rotation()));
  return inverseRotation * glm::translate(glm::mat4(1.0f), -transform().position());
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Camera* Camera::main() {
  World* w = World::currentOrNull();
  if (!w) return nullptr;
  const ComponentList& cameras = w->componentsOfType<Camera>();
  for (size_t i = 0; i < cameras.size(); ++i) {
    auto* c = static_cast<Camera*>(cameras[i]);
    if (c && usable(c->gameObject()) && c->gameObject().compareTag("MainCamera") && c->enabled()) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  World* w = World::currentOrNull();
  if (!w) return out;
  const ComponentList& cameras = w->componentsOfType<Camera>();
  for (size_t i = 0; i < cameras.size(); ++i) {
    auto* c = static_cast<Camera*>(cameras[i]);
    if (c && usable(c->gameObject()) && c->enabled()) out.push_back(c);
  }
  return out;
}

}  // namespace sh
