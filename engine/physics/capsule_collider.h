#pragma once
#include "engine/physics/collider.h"

namespace sh {

// A cylinder with hemispherical caps along one local axis. The height scales with that axis, the
// radius with the larger of the other two.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  /// End to end, caps included.
  float height = 2.0f;
  /// 0 x, 1 y, 2 z.
  int direction = 1;

 protected:
  ColliderGeometry geometryAt(const glm::vec3& scale) const override;
};

}  // namespace sh
