/*
 * Plain result of a ray query; the struct does not own its collider.
 */
#pragma once
#include <glm/vec3.hpp>

namespace sh {

class Collider;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
};

}  // namespace sh
