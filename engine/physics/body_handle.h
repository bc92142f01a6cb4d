#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace sh {

// What a Rigidbody asks of the simulated body behind it while it is in a physics world. Poses are
// the object's (its transform's origin), not the centre of mass.
class BodyHandle {
 public:
  virtual ~BodyHandle() = default;

  virtual glm::vec3 velocity() const = 0;
  virtual void setVelocity(const glm::vec3& v) = 0;
  virtual glm::vec3 angularVelocity() const = 0;
  virtual void setAngularVelocity(const glm::vec3& w) = 0;
  /// Newtons over the next step, at a world point (null: the centre of mass).
  virtual void addForce(const glm::vec3& force, const glm::vec3* worldPoint) = 0;
  /// A change of momentum now, at a world point (null: the centre of mass).
  virtual void addImpulse(const glm::vec3& impulse, const glm::vec3* worldPoint) = 0;
  virtual void addTorque(const glm::vec3& torque) = 0;
  virtual void addTorqueImpulse(const glm::vec3& impulse) = 0;
  /// The world inertia tensor applied to `angular`: the torque that gives that angular acceleration.
  virtual glm::vec3 inertiaTimes(const glm::vec3& angular) = 0;
  virtual glm::vec3 worldCenterOfMass() = 0;
  virtual glm::vec3 position() = 0;
  virtual glm::quat rotation() = 0;
  /// Moves the body and its object at once, keeping its velocity.
  virtual void teleport(const glm::vec3& position, const glm::quat& rotation) = 0;
  /// Mass, kinematic flag, gravity, rotation lock or detection mode changed.
  virtual void settingsChanged() = 0;
};

}  // namespace sh
