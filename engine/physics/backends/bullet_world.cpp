/*
 * Runs the physics world: it registers colliders and bodies, and moves poses between game
 * transforms and Bullet. Entries own shapes and actors own Bullet objects, with raw pointers
 * between them, so links are cut before either is freed. Structural changes mark an actor dirty,
 * which takes it out of the Bullet world until rebuildDirty puts it back. A step places entries,
 * rebuilds, pushes poses, applies drag, simulates, writes dynamic poses back and finds contacts
 * again. Kinematic actors are spread along their recorded way when several steps are left.
 */
#include "engine/physics/backends/bullet_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/backends/bullet_body.h"
#include "engine/physics/backends/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace sh {
namespace {

// Below this approach speed a contact does not bounce, so resting bodies settle.
constexpr float kBounceThreshold = 1.0f;

// Waypoints kept per actor between two steps; past that the rest of the way is a straight line.
constexpr size_t kMaxWaypoints = 32;

btTransform blend(const btTransform& from, const btTransform& to, btScalar f) {
  btTransform out;
  out.setOrigin(from.getOrigin().lerp(to.getOrigin(), f));
  out.setRotation(from.getRotation().slerp(to.getRotation(), f));
  return out;
}

// Frame code and animation move a kinematic actor once a frame, while a long frame runs several
// steps: it goes along its way (from where the last step put it, through the animation's
// waypoints, to `target`) by an equal share per step still to come, so every step sees it
// somewhere on its path and the last on `target`.
btTransform carried(BulletActor& a, const btTransform& target, int stepsLeft) {
  // Tells pushLonePoses whether this step left the actor short of its target.
  a.midway = false;
  const bool kinematic = a.motion() == Motion::Kinematic;
  btTransform pose = target;
  if (kinematic && a.stepPlaced && stepsLeft > 1) {
    // The way starts at the last step's pose. The target is not stored but closes the last
    // segment, so the number of segments equals way.size().
    if (a.way.empty()) a.way.push_back(a.stepPose);
    const float segments = static_cast<float>(a.way.size());
    // wayCovered counts segments. With one segment and three steps left it goes to 1/3, then 2/3,
    // and the last step takes the other branch and lands on the target. Its whole part picks the
    // segment and its fraction the place within it.
    a.wayCovered += (segments - a.wayCovered) / static_cast<float>(stepsLeft);
    const size_t at = std::min(static_cast<size_t>(a.wayCovered), a.way.size() - 1);
    const btTransform& next = at + 1 < a.way.size() ? a.way[at + 1] : target;
    pose = blend(a.way[at], next, a.wayCovered - static_cast<float>(at));
    a.midway = true;
  } else {
    // The target is reached in full, so the next way starts afresh from this pose.
    a.way.clear();
    a.wayCovered = 0.0f;
  }
  a.stepPose = pose;
  // From now on there is a last step pose to start from. After a rebuild or a teleport this flag
  // is false and the actor goes straight to its target.
  a.stepPlaced = kinematic;
  return pose;
}

}  // namespace

// Builds the parts in the order they need each other: Bullet keeps raw pointers to the dispatcher,
// broadphase, filter, solver and configuration, which this object owns.
BulletWorld::BulletWorld(const IgnoredPairs& ignored) : ignored_(ignored) {
  installBulletCallbacks();
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<RulesDispatcher>(config_.get(), ignored_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  filter_ = std::make_unique<RulesPairFilter>(ignored_);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<SteppedDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                  config_.get());
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  world_->getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  emptyShape_ = std::make_unique<btEmptyShape>();
}

// Objects leave the Bullet world before they are freed, and actors go before entries because their
// objects point at the entries' shapes. Handles belong to actors, so the rigidbodies' pointers to
// them are cleared first.
BulletWorld::~BulletWorld() {
  for (auto& a : actors_)
    if (a->inWorld) world_->removeCollisionObject(a->object.get());
  for (auto& [body, actor] : bodies_) const_cast<Rigidbody*>(body)->handle_ = nullptr;
  bodies_.clear();
  actors_.clear();
  byCollider_.clear();
  entries_.clear();
}

glm::vec3 BulletWorld::gravity() const {
  return toGlm(world_->getGravity());
}

void BulletWorld::setGravity(const glm::vec3& g) {
  world_->setGravity(toBt(g));
}

// ---- membership ----

void BulletWorld::markDirty(BulletActor& a) {
  if (a.inWorld) {
    world_->removeCollisionObject(a.object.get());
    a.inWorld = false;
  }
  a.dirty = true;
}

// Clears the raw pointers the actor's compound and object hold to this shape, so that it can be
// freed. The object shows the empty shape until it is rebuilt.
void BulletWorld::dropShape(BulletActor& a, BulletEntry& e) {
  if (!e.shape) return;
  if (a.compound) a.compound->removeChildShape(e.shape.get());
  if (a.object->getCollisionShape() == e.shape.get()) a.object->setCollisionShape(emptyShape_.get());
}

// Leaves the entry without an actor, to be placed again or erased. A lone actor emptied this way
// stays in actors_ until rebuildDirty.
void BulletWorld::detach(BulletEntry& e) {
  if (!e.actor) return;
  BulletActor& a = *e.actor;
  markDirty(a);
  dropShape(a, e);
  a.members.erase(std::remove(a.members.begin(), a.members.end(), &e), a.members.end());
  e.actor = nullptr;
}

// Just registers the collider; its shape and actor come with the next placeEntries. Adding it
// twice has no effect.
void BulletWorld::addCollider(Collider& c, unsigned long long id) {
  if (byCollider_.count(&c)) return;
  auto e = std::make_unique<BulletEntry>();
  e->world = this;
  e->collider = &c;
  e->id = id;
  byCollider_[&c] = e.get();
  entries_[id] = std::move(e);
}

void BulletWorld::removeCollider(const Collider& c) {
  auto it = byCollider_.find(&c);
  if (it == byCollider_.end()) return;
  BulletEntry* e = it->second;
  // Must come before the erase below, which frees the entry and its shape while the actor would
  // still point at them.
  detach(*e);
  byCollider_.erase(it);
  entries_.erase(e->id);
}

void BulletWorld::addBody(Rigidbody& body) {
  if (bodies_.count(&body)) return;
  auto a = std::make_unique<BulletActor>();
  a->isBody = true;
  a->body = &body;
  // No motion state is given, as pushPoses and writeBack carry the poses. The empty shape serves
  // until placeEntries brings colliders in.
  btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, emptyShape_.get(), btVector3(1, 1, 1));
  auto rigid = std::make_unique<btRigidBody>(info);
  rigid->setUserPointer(a.get());
  rigid->setCenterOfMassTransform(objectPose(body.transform()));
  if (!body.isKinematic()) {
    rigid->setLinearVelocity(toBt(body.velocity_));
    rigid->setAngularVelocity(toBt(body.angularVelocity_));
  }
  // Set to the present kind so that the first applyBodySettings sees no switch and keeps the
  // velocities given above.
  a->builtKinematic = body.isKinematic();
  a->object = std::move(rigid);
  a->handle = std::make_unique<BulletBody>(*this, *a);
  body.handle_ = a->handle.get();
  bodies_[&body] = a.get();
  actors_.push_back(std::move(a));
}

void BulletWorld::removeBody(Rigidbody& body, bool freed) {
  auto it = bodies_.find(&body);
  if (it == bodies_.end()) return;
  BulletActor& a = *it->second;
  // The velocities go back to the Rigidbody, so a later addBody starts from them.
  if (!freed && !body.isKinematic()) {
    body.velocity_ = toGlm(a.rigid()->getLinearVelocity());
    body.angularVelocity_ = toGlm(a.rigid()->getAngularVelocity());
  }
  body.handle_ = nullptr;
  markDirty(a);
  // Walks a copy, because detach erases from a.members.
  for (BulletEntry* e : std::vector<BulletEntry*>(a.members)) detach(*e);
  // The body's triggers hold a raw pointer to it. They stay as lone actors with no body.
  for (auto& other : actors_)
    if (!other->isBody && other->body == &body) {
      markDirty(*other);
      other->body = nullptr;
    }
  bodies_.erase(it);
  // Frees the actor with its object and handle, so nothing may use a after this.
  actors_.erase(std::find_if(actors_.begin(), actors_.end(), [&](const auto& p) { return p.get() == &a; }));
}

// Leaving and re-entering the world drops the pairs Bullet has cached and makes the broadphase ask
// the filter again.
void BulletWorld::pairFilterChanged(const Collider& a, const Collider& b) {
  for (const Collider* c : {&a, &b})
    if (auto it = byCollider_.find(c); it != byCollider_.end() && it->second->actor)
      markDirty(*it->second->actor);
}

std::vector<Collider*> BulletWorld::colliders() const {
  std::vector<Collider*> out;
  for (const auto& [id, e] : entries_) out.push_back(e->collider);
  return out;
}

std::vector<Rigidbody*> BulletWorld::bodies() const {
  std::vector<Rigidbody*> out;
  for (const auto& a : actors_)
    if (a->isBody) out.push_back(a->body);
  return out;
}

// A body marked dirty is out of the world and is left out here until it is rebuilt.
void BulletWorld::simulatedBodies(std::vector<Rigidbody*>& out) const {
  out.clear();
  for (const auto& a : actors_)
    if (a->isBody && a->inWorld && !a->body->isKinematic()) out.push_back(a->body);
}

// ---- poses ----

void BulletWorld::pushPoses(bool stepping, int stepsLeft) {
  // Transforms lead for lone objects and kinematic bodies. A dynamic body is led by Bullet unless
  // its transform was changed from outside. With stepping false, poses are set directly and no way
  // is used up.
  for (auto& owned : actors_) {
    BulletActor& a = *owned;
    if (!a.inWorld) continue;
    if (!a.isBody) {
      const Collider& c = *a.members.front()->collider;
      btTransform pose = toBt(c.worldRotation(), c.worldCenter());
      if (stepping) pose = carried(a, pose, stepsLeft);
      a.object->setWorldTransform(pose);
      a.object->setInterpolationWorldTransform(pose);
      continue;
    }
    Rigidbody& body = *a.body;
    Transform& t = body.transform();
    if (stepping) {
      // Asked to be there by the end of this step, not of the frame.
      if (body.movePosition_ || body.moveRotation_) a.stepPlaced = false;
      // Requests go through the transform, so the code below treats them like any other move, and
      // they are cleared to act in one step only.
      if (body.movePosition_) t.setPosition(*body.movePosition_);
      if (body.moveRotation_) t.setRotation(*body.moveRotation_);
      body.movePosition_.reset();
      body.moveRotation_.reset();
    }
    const glm::vec3 p = t.position();
    const glm::quat q = t.rotation();
    if (body.isKinematic()) {
      // The interpolation pose stays at the last step's, so the step sees the motion as velocity.
      const btTransform pose = toBt(q, p) * a.principal;
      a.rigid()->setWorldTransform(stepping ? carried(a, pose, stepsLeft) : pose);
    } else if (p != a.syncedPosition || q != a.syncedRotation) {
      a.rigid()->setCenterOfMassTransform(toBt(q, p) * a.principal);
    }
    a.syncedPosition = p;
    a.syncedRotation = q;
  }
}

void BulletWorld::recordWaypoints() {
  for (auto& owned : actors_) {
    BulletActor& a = *owned;
    // Without a pose from an earlier step there is no way to add to.
    if (!a.inWorld || !a.stepPlaced || a.motion() != Motion::Kinematic || a.way.size() >= kMaxWaypoints)
      continue;
    if (a.way.empty()) a.way.push_back(a.stepPose);
    if (a.isBody) {
      const Transform& t = a.body->transform();
      a.way.push_back(toBt(t.rotation(), t.position()) * a.principal);
    } else {
      const Collider& c = *a.members.front()->collider;
      a.way.push_back(toBt(c.worldRotation(), c.worldCenter()));
    }
  }
}

void BulletWorld::pushLonePoses() {
  for (auto& owned : actors_) {
    BulletActor& a = *owned;
    // Actors midway would jump to their target ahead of the remaining steps. The others, such as
    // triggers on a body that writeBack has just moved, catch up with their transforms.
    if (!a.inWorld || a.isBody || a.midway) continue;
    const Collider& c = *a.members.front()->collider;
    const btTransform pose = toBt(c.worldRotation(), c.worldCenter());
    a.object->setWorldTransform(pose);
    a.object->setInterpolationWorldTransform(pose);
  }
}

void BulletWorld::writeBack(BulletActor& a) {
  Rigidbody& body = *a.body;
  Transform& t = body.transform();
  // Undoes the centre-of-mass frame: with principal at (0, 1, 0) and no rotation, a Bullet
  // position of (0, 5, 0) puts the object at (0, 4, 0).
  const btTransform pose = a.rigid()->getCenterOfMassTransform() * a.principal.inverse();
  t.setPosition(toGlm(pose.getOrigin()));
  if (!body.freezeRotation()) t.setRotation(glm::normalize(toGlm(pose.getRotation())));
  // Read back from the transform rather than copied from pose, since pushPoses compares against
  // these exact values.
  a.syncedPosition = t.position();
  a.syncedRotation = t.rotation();
}

void BulletWorld::teleport(BulletActor& a, const glm::vec3& position, const glm::quat& rotation) {
  Transform& t = a.body->transform();
  t.setPosition(position);
  t.setRotation(rotation);
  a.rigid()->setCenterOfMassTransform(objectPose(t) * a.principal);
  a.syncedPosition = t.position();
  a.syncedRotation = t.rotation();
  // A jump, not a way to be covered: what rides the body lands with it.
  for (auto& other : actors_)
    if (other->body == a.body) other->stepPlaced = false;
}

void BulletWorld::bodySettingsChanged(BulletActor& a) {
  // Re-entering the world runs rebuildBody and with it applyBodySettings.
  markDirty(a);
  sync();
}

void BulletWorld::sync() {
  // The order matters: placing marks actors dirty, rebuilding puts them back in the world, and
  // poses go only to actors that are in it.
  placeEntries();
  rebuildDirty();
  pushPoses(false);
}

// ---- stepping ----

void BulletWorld::step(float dt, int stepsLeft) {
  placeEntries();
  rebuildDirty();
  pushPoses(true, stepsLeft);
  for (auto& owned : actors_) {
    BulletActor& a = *owned;
    if (!a.inWorld || !a.isBody || a.body->isKinematic()) continue;
    btRigidBody& rigid = *a.rigid();
    // Dividing slows the body without turning it back, however large the drag: speed 10 with drag
    // 2 and dt 0.5 becomes 5. Negative drag counts as none.
    rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + std::max(a.body->drag, 0.0f) * dt));
    rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + std::max(a.body->angularDrag, 0.0f) * dt));
    // For a dynamic body this is the velocity it brings into the step, before contacts change it.
    a.stepVelocity = toGlm(rigid.getLinearVelocity());
    a.preStep = rigid.getCenterOfMassTransform();
  }
  // Zero substeps makes Bullet advance once by exactly dt, with no time carried over.
  world_->stepSimulation(dt, 0, dt);
  world_->dropPredictiveContacts();
  for (auto& owned : actors_) {
    BulletActor& a = *owned;
    if (!a.inWorld || !a.isBody) continue;
    btRigidBody& rigid = *a.rigid();
    if (a.body->isKinematic()) {
      // Bullet derives a kinematic body's velocity from its change of pose during the step, so it
      // is read afterwards.
      a.stepVelocity = toGlm(rigid.getLinearVelocity());
      continue;
    }
    const float maxSpin = std::max(a.body->maxAngularVelocity, 0.0f);
    const btScalar spin = rigid.getAngularVelocity().length();
    // Keeps the axis and cuts the speed: a limit of 7 halves a spin of 14. As the limit is at
    // least 0, spin is above zero when it divides.
    if (spin > maxSpin) rigid.setAngularVelocity(rigid.getAngularVelocity() * (maxSpin / spin));
    writeBack(a);
  }
  // Contacts are found again at the poses the step ended with, so callbacks match what is seen.
  pushLonePoses();
  world_->performDiscreteCollisionDetection();
}

// A lone actor moves with its body and reports that body's step velocity, or zero without a
// registered one.
glm::vec3 BulletWorld::velocityOf(const BulletActor& a) const {
  if (a.isBody) return a.stepVelocity;
  if (!a.body) return glm::vec3(0.0f);
  auto it = bodies_.find(a.body);
  return it == bodies_.end() ? glm::vec3(0.0f) : it->second->stepVelocity;
}

}  // namespace sh
