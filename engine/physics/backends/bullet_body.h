/*
 * Implements the BodyHandle interface over one actor, passing calls to its btRigidBody or to the
 * BulletWorld. It holds references and owns neither, so both must outlive its use; the actor
 * itself owns the handle.
 */
#pragma once
#include "engine/physics/backends/bullet_actor.h"
#include "engine/physics/body_handle.h"

namespace sh {

// A Rigidbody's way into its btRigidBody.
class BulletBody : public BodyHandle {
 public:
  BulletBody(BulletWorld& world, BulletActor& actor) : world_(world), actor_(actor) {}

  glm::vec3 velocity() const override;
  void setVelocity(const glm::vec3& v) override;
  glm::vec3 angularVelocity() const override;
  void setAngularVelocity(const glm::vec3& w) override;
  void addForce(const glm::vec3& force, const glm::vec3* worldPoint) override;
  void addImpulse(const glm::vec3& impulse, const glm::vec3* worldPoint) override;
  void addTorque(const glm::vec3& torque) override;
  void addTorqueImpulse(const glm::vec3& impulse) override;
  glm::vec3 inertiaTimes(const glm::vec3& angular) override;
  glm::vec3 worldCenterOfMass() override;
  glm::vec3 position() override;
  glm::quat rotation() override;
  void teleport(const glm::vec3& position, const glm::quat& rotation) override;
  void settingsChanged() override;

 private:
  // Needs an actor with isBody set and its object already made, as the actor's rigid() gives null
  // otherwise.
  btRigidBody& rigid() const { return *actor_.rigid(); }

  BulletWorld& world_;
  BulletActor& actor_;
};

}  // namespace sh
