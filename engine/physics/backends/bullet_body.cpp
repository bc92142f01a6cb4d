/*
 * Passes a body's velocities, forces and pose between glm types and its btRigidBody. Calls that
 * depend on the centre of mass or the pose run world_.sync() first; velocity access, central
 * pushes and torques do not. Teleports and settings changes go to the world along with the actor.
 */
#include "engine/physics/backends/bullet_body.h"

#include "engine/physics/backends/bullet_convert.h"
#include "engine/physics/backends/bullet_world.h"

namespace sh {

glm::vec3 BulletBody::velocity() const {
  return toGlm(rigid().getLinearVelocity());
}

void BulletBody::setVelocity(const glm::vec3& v) {
  rigid().setLinearVelocity(toBt(v));
}

glm::vec3 BulletBody::angularVelocity() const {
  return toGlm(rigid().getAngularVelocity());
}

void BulletBody::setAngularVelocity(const glm::vec3& w) {
  rigid().setAngularVelocity(toBt(w));
}

void BulletBody::addForce(const glm::vec3& force, const glm::vec3* worldPoint) {
  if (!worldPoint) {
    rigid().applyCentralForce(toBt(force));
    return;
  }
  world_.sync();
  // Bullet takes an offset from the centre of mass here, not a world point.
  rigid().applyForce(toBt(force), toBt(*worldPoint) - rigid().getCenterOfMassPosition());
}

void BulletBody::addImpulse(const glm::vec3& impulse, const glm::vec3* worldPoint) {
  if (!worldPoint) {
    rigid().applyCentralImpulse(toBt(impulse));
    return;
  }
  world_.sync();
  rigid().applyImpulse(toBt(impulse), toBt(*worldPoint) - rigid().getCenterOfMassPosition());
}

void BulletBody::addTorque(const glm::vec3& torque) {
  rigid().applyTorque(toBt(torque));
}

void BulletBody::addTorqueImpulse(const glm::vec3& impulse) {
  rigid().applyTorqueImpulse(toBt(impulse));
}

glm::vec3 BulletBody::inertiaTimes(const glm::vec3& angular) {
  world_.sync();
  const btMatrix3x3& basis = rigid().getCenterOfMassTransform().getBasis();
  // The inertia is held per principal axis, so the vector is turned into that frame, scaled and
  // turned back. With no rotation and inertia (1, 2, 3), an input of (1, 1, 1) gives (1, 2, 3).
  const btVector3 local = basis.transpose() * toBt(angular);
  return toGlm(basis * (local * actor_.localInertia));
}

glm::vec3 BulletBody::worldCenterOfMass() {
  world_.sync();
  return toGlm(rigid().getCenterOfMassPosition());
}

glm::vec3 BulletBody::position() {
  world_.sync();
  // Bullet's transform is that of the centre of mass, so principal is undone to reach the object.
  // With no rotation, a centre at (0, 5, 0) and a principal offset of (0, 1, 0) give (0, 4, 0).
  return toGlm((rigid().getCenterOfMassTransform() * actor_.principal.inverse()).getOrigin());
}

glm::quat BulletBody::rotation() {
  world_.sync();
  return toGlm((rigid().getCenterOfMassTransform() * actor_.principal.inverse()).getRotation());
}

void BulletBody::teleport(const glm::vec3& position, const glm::quat& rotation) {
  world_.teleport(actor_, position, rotation);
}

void BulletBody::settingsChanged() {
  world_.bodySettingsChanged(actor_);
}

}  // namespace sh
