/*
 * Sizes the sphere by its largest scale axis: radius 0.5 at scale (1, 3, 2) gives 1.5.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace sh {

ColliderGeometry SphereCollider::geometryAt(const glm::vec3& scale) const {
  ColliderGeometry g;
  g.shape = ColliderShape::Sphere;
  g.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
  return g;
}

}  // namespace sh
