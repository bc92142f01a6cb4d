#pragma once
#include "engine/physics/collider.h"

namespace sh {

// The radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 protected:
  ColliderGeometry geometryAt(const glm::vec3& scale) const override;
};

}  // namespace sh
