/*
 * Computes a shape's volume from the measurements its kind uses.
 */
#include "engine/physics/collider_geometry.h"

#include <glm/gtc/constants.hpp>

namespace sh {

float ColliderGeometry::volume() const {
  constexpr float kPi = glm::pi<float>();
  switch (shape) {
    case ColliderShape::Box:
      return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
    case ColliderShape::Sphere:
      return 4.0f / 3.0f * kPi * radius * radius * radius;
    case ColliderShape::Capsule:
      // A cylinder plus one full sphere for the two caps; at height 2 * radius the cylinder term
      // is zero.
      return kPi * radius * radius * (height - 2.0f * radius) + 4.0f / 3.0f * kPi * radius * radius * radius;
  }
  return 0.0f;
}

}  // namespace sh
