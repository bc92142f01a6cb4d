/*
 * Derives a capsule's world measurements from its settings and the object's scale.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace sh {

ColliderGeometry CapsuleCollider::geometryAt(const glm::vec3& scale) const {
  ColliderGeometry g;
  g.shape = ColliderShape::Capsule;
  g.axis = std::clamp(direction, 0, 2);
  const int u = (g.axis + 1) % 3;
  const int v = (g.axis + 2) % 3;
  g.radius = std::abs(radius) * std::max(scale[u], scale[v]);
  // Never shorter than its two caps: radius 0.5 with height 0.4 at scale 1 gives height 1.
  g.height = std::max(std::abs(height) * scale[g.axis], 2.0f * g.radius);
  return g;
}

}  // namespace sh
