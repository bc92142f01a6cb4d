#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/object.h"

namespace sh {

class Collider;
class GameObject;
class Rigidbody;

// One point of a contact, as seen from the collider that receives it.
struct ContactPoint {
  glm::vec3 point{0.0f};
  /// Points away from the other collider, towards this one.
  glm::vec3 normal{0.0f};
  /// Distance between the surfaces; negative while they overlap.
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A contact as seen from one side: everything about the other side, and where they touch.
struct Collision {
  Ref<Collider> collider;            // the other collider
  Ref<Rigidbody> rigidbody;          // the other collider's body, null for a static collider
  GameObject* gameObject = nullptr;  // the other collider's object
  /// The other side's velocity minus this side's, just before the contact.
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

}  // namespace sh
