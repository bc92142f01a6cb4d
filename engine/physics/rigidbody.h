#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/component.h"

namespace sh {

class BodyHandle;
class BulletWorld;
class PhysicsSystem;

enum class ForceMode {
  Force,          // newtons, spread over the next step; scaled by 1/mass
  Acceleration,   // m/s², spread over the next step; mass ignored
  Impulse,        // N·s, at once: Δv = J / mass
  VelocityChange  // m/s, at once; mass ignored
};

enum class CollisionDetectionMode {
  Discrete,
  // The default. Swept between steps, so a small fast body cannot pass through thin colliders or
  // skip triggers (the pass-through guard needs a body of one collider).
  Continuous
};

// Moves its object under physics: gravity, forces and contacts. Colliders on the object and its
// children (those without a nearer Rigidbody) make up its shape. A kinematic body is moved only by
// code and animation, through its transform or movePosition, and pushes dynamic bodies it meets.
//
// Drag is applied each step as v *= 1 / (1 + drag * dt), and the same for angularDrag.
class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  /// The copy has the settings and velocity but is not in any world until it is enabled.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float drag = 0.0f;
  float angularDrag = 0.05f;
  /// Angular speed is clamped to this after each step (rad/s).
  float maxAngularVelocity = 7.0f;

  float mass() const { return mass_; }
  /// Kept above zero.
  void setMass(float mass);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return kinematic_; }
  /// Becoming kinematic stops the body: it keeps no velocity of its own.
  void setKinematic(bool kinematic);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void setCollisionDetectionMode(CollisionDetectionMode mode);

  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& w);

  /// Forces act only on a dynamic body in a physics world.
  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  /// Off the centre of mass it also turns the body.
  void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  glm::vec3 position() const;
  glm::quat rotation() const;
  /// Moves the body there at once (its object too), keeping its velocity.
  void setPosition(const glm::vec3& p);
  void setRotation(const glm::quat& q);
  /// Moves there during the next physics step: a kinematic body sweeps there, pushing what it meets.
  void movePosition(const glm::vec3& p);
  void moveRotation(const glm::quat& q);
  glm::vec3 worldCenterOfMass() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsSystem;
  friend class BulletWorld;
  void changed();

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool freezeRotation_ = false;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Continuous;
  // Kept while the body is out of any world.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
  PhysicsSystem* system_ = nullptr;
  BodyHandle* handle_ = nullptr;
};

}  // namespace sh
