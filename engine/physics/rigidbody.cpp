/*
 * Keeps a body's settings and routes its motion either to the physics world or to local storage.
 * While handle_ is set, velocity and pose are read from and written to it; without it, velocities
 * stay in the component's fields and poses go straight to the transform. Setters store a setting
 * first and then call changed(), which tells the handle to take it over. Forces and torques have
 * no local storage, so they are dropped without a handle or on a kinematic body.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/body_handle.h"
#include "engine/physics/physics_system.h"

namespace sh {
namespace {
// Keeps the mass above zero, since impulses and forces are divided by it.
constexpr float kMinMass = 1e-7f;
}

// Velocities come through the accessors, so copying a simulated body takes its current motion
// rather than the stored fields. The system, the handle and pending move targets are not copied
// and start empty.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      drag(other.drag),
      angularDrag(other.angularDrag),
      maxAngularVelocity(other.maxAngularVelocity),
      mass_(other.mass_),
      useGravity_(other.useGravity_),
      kinematic_(other.kinematic_),
      freezeRotation_(other.freezeRotation_),
      detection_(other.detection_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

// The system keeps raw pointers to bodies, so it has to forget this one before the memory goes.
Rigidbody::~Rigidbody() {
  if (system_) system_->bodyFreed(*this);
}

void Rigidbody::changed() {
  if (handle_) handle_->settingsChanged();
}

void Rigidbody::setMass(float mass) {
  // Zero and negative masses end up as kMinMass.
  mass_ = std::max(mass, kMinMass);
  changed();
}

void Rigidbody::setUseGravity(bool on) {
  if (on == useGravity_) return;
  useGravity_ = on;
  changed();
}

void Rigidbody::setKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  // Cleared directly, because setVelocity and setAngularVelocity ignore calls once kinematic_ is
  // true.
  velocity_ = glm::vec3(0.0f);
  angularVelocity_ = glm::vec3(0.0f);
  changed();
}

void Rigidbody::setFreezeRotation(bool freeze) {
  if (freeze == freezeRotation_) return;
  freezeRotation_ = freeze;
  // Stops the spin the body already has; later requests are zeroed in setAngularVelocity.
  if (freeze) setAngularVelocity(glm::vec3(0.0f));
  changed();
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
  if (mode == detection_) return;
  detection_ = mode;
  changed();
}

glm::vec3 Rigidbody::velocity() const {
  return handle_ ? handle_->velocity() : velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
  if (kinematic_) return;
  if (handle_)
    handle_->setVelocity(v);
  else
    velocity_ = v;
}

glm::vec3 Rigidbody::angularVelocity() const {
  return handle_ ? handle_->angularVelocity() : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
  if (kinematic_) return;
  const glm::vec3 v = freezeRotation_ ? glm::vec3(0.0f) : w;
  if (handle_)
    handle_->setAngularVelocity(v);
  else
    angularVelocity_ = v;
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
  if (!handle_ || kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      handle_->addForce(force, nullptr);
      break;
    case ForceMode::Acceleration:
      // Multiplying by the mass cancels the later division: 3 m/s² on a mass of 2 becomes a force
      // of 6, and 6 / 2 is 3 again.
      handle_->addForce(force * mass_, nullptr);
      break;
    case ForceMode::Impulse:
      handle_->addImpulse(force, nullptr);
      break;
    case ForceMode::VelocityChange:
      handle_->addImpulse(force * mass_, nullptr);
      break;
  }
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
  if (!handle_ || kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      handle_->addForce(force, &worldPoint);
      break;
    case ForceMode::Acceleration:
      handle_->addForce(force * mass_, &worldPoint);
      break;
    case ForceMode::Impulse:
      handle_->addImpulse(force, &worldPoint);
      break;
    case ForceMode::VelocityChange:
      handle_->addImpulse(force * mass_, &worldPoint);
      break;
  }
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
  if (!handle_ || kinematic_ || freezeRotation_) return;
  switch (mode) {
    case ForceMode::Force:
      handle_->addTorque(torque);
      break;
    case ForceMode::Acceleration:
      // Inertia takes the place that mass has in addForce, so the given value acts as an angular
      // acceleration.
      handle_->addTorque(handle_->inertiaTimes(torque));
      break;
    case ForceMode::Impulse:
      handle_->addTorqueImpulse(torque);
      break;
    case ForceMode::VelocityChange:
      handle_->addTorqueImpulse(handle_->inertiaTimes(torque));
      break;
  }
}

glm::vec3 Rigidbody::position() const {
  return handle_ ? handle_->position() : transform().position();
}

glm::quat Rigidbody::rotation() const {
  return handle_ ? handle_->rotation() : transform().rotation();
}

void Rigidbody::setPosition(const glm::vec3& p) {
  // Drops a waiting movePosition target, which would otherwise pull the body away from here at the
  // next step.
  movePosition_.reset();
  if (handle_)
    handle_->teleport(p, handle_->rotation());
  else
    transform().setPosition(p);
}

void Rigidbody::setRotation(const glm::quat& q) {
  moveRotation_.reset();
  if (handle_)
    handle_->teleport(handle_->position(), q);
  else
    transform().setRotation(q);
}

// With a handle the target only waits for the step, and a second call before then replaces the
// first.
void Rigidbody::movePosition(const glm::vec3& p) {
  if (handle_)
    movePosition_ = p;
  else
    transform().setPosition(p);
}

void Rigidbody::moveRotation(const glm::quat& q) {
  if (handle_)
    moveRotation_ = q;
  else
    transform().setRotation(q);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  return handle_ ? handle_->worldCenterOfMass() : transform().position();
}

void Rigidbody::onEnable() {
  // Without a physics system the body simply stays outside any world and keeps using its own
  // fields.
  if (PhysicsSystem* sys = PhysicsSystem::of(world())) sys->addBody(*this);
}

void Rigidbody::onDisable() {
  if (system_) system_->removeBody(*this);
}

}  // namespace sh
