/*
 * Keeps colliders and bodies registered with the Bullet world, runs fixed steps and smooths the
 * drawing between them. A step notes the simulated bodies' poses, advances the world, notes the
 * poses again, then turns touching pairs into events and delivers them. `poseForDrawing` writes a
 * blend of the two poses into the transforms, and `restoreAfterDrawing` must put the stepped poses
 * back before the next step reads them.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/backends/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_dispatch.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/ignored_pairs.h"
#include "engine/physics/rigidbody.h"

namespace sh {
namespace {
// Shared by every system so that contact pairs keep one order even if colliders move between worlds.
unsigned long long gNextColliderId = 1;
}  // namespace

// The Bullet world keeps a reference to the ignored pairs, so they must exist first and outlive
// it.
PhysicsSystem::PhysicsSystem()
    : ignored_(std::make_unique<IgnoredPairs>()),
      world_(std::make_unique<BulletWorld>(*ignored_)),
      tracker_(std::make_unique<ContactTracker>()),
      dispatcher_(std::make_unique<ContactDispatcher>()) {}

PhysicsSystem::~PhysicsSystem() {
  // A collider may outlive the system; with a null `system_` its destructor does not call back
  // into it.
  for (Collider* c : world_->colliders()) c->system_ = nullptr;
  for (Rigidbody* b : world_->bodies()) {
    world_->removeBody(*b, false);
    b->system_ = nullptr;
  }
}

PhysicsSystem* PhysicsSystem::of(World& world) {
  static const World* warned = nullptr;
  PhysicsSystem* sys = world.system<PhysicsSystem>();
  // `warned` remembers only the latest world reported, so repeated calls for the same world log
  // once.
  if (!sys && warned != &world) {
    warned = &world;
    Log::error("Physics: this world has no PhysicsSystem; colliders and rigid bodies do nothing");
  }
  return sys;
}

glm::vec3 PhysicsSystem::gravity() const {
  return world_->gravity();
}

void PhysicsSystem::setGravity(const glm::vec3& g) {
  world_->setGravity(g);
}

void PhysicsSystem::addCollider(Collider& c) {
  if (c.system_ == this) return;
  // A collider belongs to one system at a time, so it leaves the old one before joining this one.
  if (c.system_) c.system_->removeCollider(c);
  // Zero means no id yet. The id survives removal, so a collider enabled again keeps its place in
  // the pair order.
  if (!c.physicsId_) c.physicsId_ = gNextColliderId++;
  c.system_ = this;
  world_->addCollider(c, c.physicsId_);
}

void PhysicsSystem::removeCollider(Collider& c) {
  if (c.system_ != this) return;
  tracker_->forget(c.physicsId_);
  world_->removeCollider(c);
  c.system_ = nullptr;
}

void PhysicsSystem::colliderFreed(Collider& c) {
  removeCollider(c);
}

void PhysicsSystem::addBody(Rigidbody& body) {
  if (body.system_ == this) return;
  if (body.system_) body.system_->removeBody(body);
  body.system_ = this;
  world_->addBody(body);
}

void PhysicsSystem::removeBody(Rigidbody& body) {
  if (body.system_ != this) return;
  forgetPoses(body);
  world_->removeBody(body, false);
  body.system_ = nullptr;
}

// Differs from `removeBody` only in the flag, which tells the Bullet world not to keep the
// velocity for a return.
void PhysicsSystem::bodyFreed(Rigidbody& body) {
  if (body.system_ != this) return;
  forgetPoses(body);
  world_->removeBody(body, true);
  body.system_ = nullptr;
}

void PhysicsSystem::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  // Setting a pair to the state it already has costs no refiltering.
  if (ignored_->set(a, b, ignore)) world_->pairFilterChanged(a, b);
}

bool PhysicsSystem::isIgnoringCollision(const Collider& a, const Collider& b) const {
  return ignored_->contains(&a, &b);
}

std::optional<RaycastHit> PhysicsSystem::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, bool includeTriggers,
                                                 uint32_t layerMask) {
  return world_->raycast(origin, direction, maxDistance, includeTriggers, layerMask);
}

void PhysicsSystem::syncTransforms() {
  world_->sync();
}

void PhysicsSystem::fixedStep(float dt) {
  // Taken before the step, after any move by code: a body placed anew never glides from its old place.
  world_->simulatedBodies(stepped_);
  poses_.clear();
  for (Rigidbody* b : stepped_) {
    const Transform& t = b->transform();
    // Both ends start equal; the loop after the step fills in where the body arrived.
    poses_.push_back(
        {b, t.parentObject(), t.localPosition, t.localPosition, t.localRotation, t.localRotation});
  }
  const World* world = World::currentOrNull();
  // With 3 steps left, kinematic bodies cover a third of their way now; outside a fixed step the
  // count is 1 and they cover all of it.
  world_->step(dt, world && world->time().inFixedStep ? world->time().fixedStepsLeft : 1);
  for (StepPoses& p : poses_) {
    const Transform& t = p.body->transform();
    p.toPosition = t.localPosition;
    p.toRotation = t.localRotation;
  }
  ignored_->dropDead();
  // Nothing of the simulation is touched while the callbacks run; they see a finished step.
  dispatcher_->deliver(tracker_->update(world_->touching()));
}

void PhysicsSystem::animationWaypoint() {
  world_->recordWaypoints();
}

// The drawing methods use `p.body` without a check, so a body that leaves must take its entry
// along.
void PhysicsSystem::forgetPoses(const Rigidbody& body) {
  std::erase_if(poses_, [&](const StepPoses& p) { return p.body == &body; });
}

void PhysicsSystem::poseForDrawing(float betweenSteps) {
  const float f = std::clamp(betweenSteps, 0.0f, 1.0f);
  for (StepPoses& p : poses_) {
    Transform& t = p.body->transform();
    // Moved, re-parented or made kinematic since the step: code placed it, so it is drawn there.
    p.posed = !p.body->isKinematic() && t.parentObject() == p.parent && t.localPosition == p.toPosition &&
              t.localRotation == p.toRotation;
    if (!p.posed) continue;
    // At 0.25 a body that went from x = 0 to x = 4 is drawn at x = 1, so the picture trails the
    // last step.
    t.localPosition = glm::mix(p.fromPosition, p.toPosition, f);
    t.localRotation = glm::slerp(p.fromRotation, p.toRotation, f);
  }
}

// Must run between two calls of `poseForDrawing`, whose exact comparison could otherwise take the
// blended pose for a move by code. Entries not posed are left alone, which keeps moves made by
// code.
void PhysicsSystem::restoreAfterDrawing() {
  for (StepPoses& p : poses_) {
    if (!p.posed) continue;
    Transform& t = p.body->transform();
    t.localPosition = p.toPosition;
    t.localRotation = p.toRotation;
    p.posed = false;
  }
}

void PhysicsSystem::objectDestroyed(GameObject& object) {
  // `colliders()` and `bodies()` return lists by value, so removing entries does not disturb these
  // loops.
  for (Collider* c : world_->colliders())
    if (&c->gameObject() == &object) removeCollider(*c);
  for (Rigidbody* b : world_->bodies())
    if (&b->gameObject() == &object) removeBody(*b);
}

}  // namespace sh
