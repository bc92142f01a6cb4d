#pragma once
#include "engine/physics/collider.h"

namespace sh {

class BoxCollider : public Collider {
 public:
  /// Edge lengths in the object's local space.
  glm::vec3 size{1.0f};

 protected:
  ColliderGeometry geometryAt(const glm::vec3& scale) const override;
};

}  // namespace sh
