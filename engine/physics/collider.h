#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/physics/aabb.h"
#include "engine/physics/collider_geometry.h"

namespace sh {

class PhysicsSystem;
class Rigidbody;

// A shape on an object that takes part in physics. Under a Rigidbody (on the same object or a parent)
// it moves with that body; without one it is static, though code and animation may still move it.
// A trigger reports overlaps and never pushes anything. A disabled collider, or one on an inactive
// object, is out of the world until it is enabled again.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  /// Offset from the object's origin, in the object's local (scaled) space.
  glm::vec3 center{0.0f};
  /// Surface response; a contact takes the average of both sides' values.
  float friction = 0.6f;
  float bounciness = 0.0f;

  /// The nearest active Rigidbody on this object or its parents, or null.
  Rigidbody* attachedRigidbody() const;
  /// World-space box around the shape.
  Aabb bounds() const;
  /// Shape and size with the transform's scale applied.
  ColliderGeometry worldGeometry() const;
  glm::vec3 worldCenter() const;
  glm::quat worldRotation() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  Collider() = default;
  /// The copy has the settings but is not in any world until it is enabled.
  Collider(const Collider& other);
  /// The shape at `scale`, the absolute lossy scale of the object.
  virtual ColliderGeometry geometryAt(const glm::vec3& scale) const = 0;

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system_ = nullptr;
  unsigned long long physicsId_ = 0;  // order of first registration; keys contact pairs
};

}  // namespace sh
