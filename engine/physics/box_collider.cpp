/*
 * Derives a box's half extents from its edge lengths; negative sizes count as positive.
 */
#include "engine/physics/box_collider.h"

namespace sh {

ColliderGeometry BoxCollider::geometryAt(const glm::vec3& scale) const {
  ColliderGeometry g;
  g.shape = ColliderShape::Box;
  g.halfExtents = glm::abs(size) * scale * 0.5f;
  return g;
}

}  // namespace sh
