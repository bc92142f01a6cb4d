/*
 * Ties a collider to its world's physics system and derives its world shape, pose and bounds from
 * the transforms. Enabling registers it; disabling and destruction both leave through `system_`,
 * which removal sets to null, so a collider destroyed after being disabled is not removed twice.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace sh {

Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger(other.isTrigger),
      center(other.center),
      friction(other.friction),
      bounciness(other.bounciness) {}

Collider::~Collider() {
  if (system_) system_->colliderFreed(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (GameObject* g = &gameObject(); g; g = g->transform().parentObject())
    for (const auto& c : g->components())
      if (Rigidbody* body = c->as<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
  return nullptr;
}

ColliderGeometry Collider::worldGeometry() const {
  return geometryAt(glm::abs(transform().lossyScale()));
}

// Composed level by level rather than through matrices: this runs for every collider every step.
glm::vec3 Collider::worldCenter() const {
  glm::vec3 p = center;
  for (const GameObject* g = &gameObject(); g; g = g->transform().parentObject()) {
    const Transform& t = g->transform();
    // Scale, then rotation, then translation: the point moves from this object's space into its
    // parent's.
    p = t.localPosition + t.localRotation * (t.localScale * p);
  }
  return p;
}

glm::quat Collider::worldRotation() const {
  return transform().rotation();
}

Aabb Collider::bounds() const {
  const ColliderGeometry g = worldGeometry();
  const glm::mat3 r = glm::mat3_cast(worldRotation());
  glm::vec3 extents{0.0f};
  switch (g.shape) {
    case ColliderShape::Box:
      // A cube of edge 1 turned 45 degrees about y reaches 0.354 + 0.354 = 0.707 along x and z.
      for (int i = 0; i < 3; ++i) extents += glm::abs(r[i]) * g.halfExtents[i];
      break;
    case ColliderShape::Sphere:
      extents = glm::vec3(g.radius);
      break;
    case ColliderShape::Capsule:
      // Half the segment between the cap centres, widened by the radius: height 2 and radius 0.5
      // reach 0.5 + 0.5 = 1 along the axis.
      extents = glm::abs(r[g.axis]) * (g.height * 0.5f - g.radius) + glm::vec3(g.radius);
      break;
  }
  const glm::vec3 c = worldCenter();
  return {c - extents, c + extents};
}

void Collider::onEnable() {
  if (PhysicsSystem* sys = PhysicsSystem::of(world())) sys->addCollider(*this);
}

void Collider::onDisable() {
  if (system_) system_->removeCollider(*this);
}

}  // namespace sh
