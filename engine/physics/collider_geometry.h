#pragma once
#include <glm/vec3.hpp>

namespace sh {

enum class ColliderShape { Box, Sphere, Capsule };

// A collider's shape in world units (its transform's scale applied), in the collider's own frame.
struct ColliderGeometry {
  ColliderShape shape = ColliderShape::Box;
  glm::vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;          // sphere and capsule
  float height = 0.0f;          // capsule, end to end, caps included (never below 2 * radius)
  int axis = 1;                 // capsule: 0 x, 1 y, 2 z

  bool operator==(const ColliderGeometry&) const = default;
  float volume() const;
};

}  // namespace sh
