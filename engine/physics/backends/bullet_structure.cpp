// Which collision object each collider belongs to, and rebuilding objects whose parts changed.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/backends/bullet_body.h"
#include "engine/physics/backends/bullet_convert.h"
#include "engine/physics/backends/bullet_shapes.h"
#include "engine/physics/backends/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace sh {
namespace {

constexpr float kPoseEpsilon = 1e-6f;

struct Pose {
  glm::vec3 position;
  glm::quat rotation;
};

// The collider's pose in its body's unscaled frame, from the hierarchy between them. Taken from the
// local transforms rather than world poses so that a moving body does not see rounding as a change.
Pose poseInBody(const Collider& c, const GameObject& bodyObject) {
  // Climbs from the collider's object to just below the body, applying scale, rotation and
  // translation at each level. A centre of (1, 0, 0) under local scale 2 and local position (0, 1,
  // 0) becomes (2, 1, 0).
  glm::vec3 p = c.center;
  glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
  for (const GameObject* g = &c.gameObject(); g && g != &bodyObject; g = g->transform().parentObject()) {
    const Transform& t = g->transform();
    p = t.localPosition + t.localRotation * (t.localScale * p);
    q = t.localRotation * q;
  }
  // Bullet's body pose carries no scale, so the body's own scale is worked into the offset here. A
  // collider on the body object itself skips the loop and gets its centre times that scale.
  return {p * bodyObject.transform().lossyScale(), q};
}

bool samePose(const glm::vec3& p0, const glm::quat& q0, const glm::vec3& p1, const glm::quat& q1) {
  // q and -q are the same rotation, hence the absolute value of the dot product.
  return glm::all(glm::lessThanEqual(glm::abs(p0 - p1), glm::vec3(kPoseEpsilon))) &&
         std::abs(glm::dot(q0, q1)) >= 1.0f - kPoseEpsilon;
}

}  // namespace

// The actor lives on the heap, so the user pointer and the returned reference stay valid when
// actors_ grows. It is not in the world yet: the caller marks it dirty and rebuildDirty adds it.
BulletActor& BulletWorld::newLoneActor(Rigidbody* attached) {
  auto a = std::make_unique<BulletActor>();
  a->body = attached;
  a->object = std::make_unique<btCollisionObject>();
  a->object->setUserPointer(a.get());
  actors_.push_back(std::move(a));
  return *actors_.back();
}

// Brings the entries in line with the colliders' present state. It compares actor, geometry,
// trigger flag and local pose with what was last built and marks an actor dirty on a difference,
// so an unchanged scene costs no rebuild.
void BulletWorld::placeEntries() {
  for (auto& [id, owned] : entries_) {
    BulletEntry& e = *owned;
    const Collider& c = *e.collider;
    Rigidbody* attached = c.attachedRigidbody();
    auto bodyIt = attached ? bodies_.find(attached) : bodies_.end();
    // A body that is not registered in this world counts as no body, which leaves its solid
    // colliders as lone objects.
    if (bodyIt == bodies_.end()) attached = nullptr;
    const bool trigger = c.isTrigger;

    // A solid collider with a body joins that body's actor. Otherwise the entry keeps its present
    // lone actor if that one still has the right body (the attached one for a trigger, none for a
    // solid), and gets a new one if not.
    BulletActor* target = nullptr;
    if (!trigger && attached)
      target = bodyIt->second;
    else if (e.actor && !e.actor->isBody && e.actor->body == (trigger ? attached : nullptr))
      target = e.actor;
    if (!target || target != e.actor) {
      // The old actor must let go of the entry and its shape before the new one takes it, or two
      // objects would share one shape.
      detach(e);
      if (!target) target = &newLoneActor(trigger ? attached : nullptr);
      markDirty(*target);
      target->members.push_back(&e);
      e.actor = target;
    }

    const ColliderGeometry g = c.worldGeometry();
    if (!e.shape || !(g == e.geometry)) {
      // The object leaves the world and drops its pointers to the old shape first, because
      // assigning e.shape frees that shape.
      markDirty(*e.actor);
      dropShape(*e.actor, e);
      e.shape = makeBulletShape(g);
      e.shape->setUserPointer(&e);
      e.geometry = g;
    }
    if (trigger != e.trigger) {
      markDirty(*e.actor);
      e.trigger = trigger;
    }
    // Lone objects need no local pose, since they take the collider's world pose directly.
    if (e.actor->isBody) {
      const Pose local = poseInBody(c, e.actor->body->gameObject());
      if (!samePose(local.position, local.rotation, e.localPosition, e.localRotation)) {
        markDirty(*e.actor);
        e.localPosition = local.position;
        e.localRotation = local.rotation;
      }
    }
  }
}

// Needs exactly one member; rebuildDirty erases empty lone actors before it gets here.
void BulletWorld::rebuildLone(BulletActor& a) {
  BulletEntry& e = *a.members.front();
  a.trigger = e.trigger;
  a.object->setCollisionShape(e.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // Bullet still finds contacts for a trigger but does not push anything with them.
  if (a.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  a.object->setCollisionFlags(flags);
  a.object->setFriction(e.collider->friction);
  a.object->setRestitution(e.collider->bounciness);
  const btTransform pose = toBt(e.collider->worldRotation(), e.collider->worldCenter());
  a.object->setWorldTransform(pose);
  a.object->setInterpolationWorldTransform(pose);
  a.stepPlaced = false;  // it enters where its transform is
}

// Builds the body's shape, mass frame and continuous detection radius from its members, then
// applies the settings that depend on them. a.principal is the centre-of-mass frame as seen from
// the body object: Bullet's pose is the object pose times principal, and writeBack undoes it.
void BulletWorld::rebuildBody(BulletActor& a) {
  Rigidbody& body = *a.body;
  btRigidBody& rigid = *a.rigid();
  // Makes child order, and the front member whose material the body takes, depend on ids rather
  // than on the order of attachment.
  std::sort(a.members.begin(), a.members.end(),
            [](const BulletEntry* x, const BulletEntry* y) { return x->id < y->id; });
  a.trigger = false;
  if (a.members.empty()) {
    a.principal.setIdentity();
    // With no colliders the body gets the inertia of a solid sphere of radius 1: mass 5 gives 2
    // about each axis.
    a.localInertia = btVector3(1, 1, 1) * (0.4f * body.mass());
    a.ccdRadius = 0.0f;
    rigid.setCollisionShape(emptyShape_.get());
    a.compound.reset();
  } else if (a.members.size() == 1) {
    // A single collider is the body's shape itself, so that Bullet's swept motion works for it.
    BulletEntry& e = *a.members.front();
    // The centre of mass sits at the collider's own centre, so the shape needs no offset inside
    // the body.
    a.principal = btTransform(toBt(e.localRotation), toBt(e.localPosition));
    e.shape->calculateLocalInertia(body.mass(), a.localInertia);
    a.ccdRadius = inscribedRadius(e.geometry);
    rigid.setCollisionShape(e.shape.get());
    a.compound.reset();
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(a.members.size()));
    std::vector<btScalar> masses;
    float volume = 0.0f;
    a.ccdRadius = std::numeric_limits<float>::max();
    for (const BulletEntry* e : a.members) {
      compound->addChildShape(btTransform(toBt(e->localRotation), toBt(e->localPosition)), e->shape.get());
      // The floor keeps the total above zero for flat colliders, as it is divided by below.
      // Volumes 1 and 3 in a body of mass 8 get masses 2 and 6.
      masses.push_back(std::max(e->geometry.volume(), 1e-9f));
      volume += masses.back();
      a.ccdRadius = std::min(a.ccdRadius, inscribedRadius(e->geometry));
    }
    // Mass spreads over the colliders by volume; the body turns about the centre of mass.
    for (btScalar& m : masses) m *= body.mass() / volume;
    btTransform principal;
    btVector3 inertia;
    compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
    // Bullet takes a body's origin as its centre of mass and its inertia as diagonal, so the
    // children are moved into the principal frame. The bounds are recomputed once after the loop,
    // not per child.
    const btTransform toPrincipal = principal.inverse();
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      compound->updateChildTransform(i, toPrincipal * compound->getChildTransform(i), false);
    compound->recalculateLocalAabb();
    a.principal = principal;
    a.localInertia = inertia;
    // The body must point at the new compound before the assignment below frees the old one.
    rigid.setCollisionShape(compound.get());
    a.compound = std::move(compound);
  }
  applyBodySettings(a);
  const Transform& t = body.transform();
  rigid.setCenterOfMassTransform(objectPose(t) * a.principal);
  // Noting the pose just used keeps pushPoses from taking it for a move made by game code.
  a.syncedPosition = t.position();
  a.syncedRotation = t.rotation();
  a.stepPlaced = false;
}

// Reads a.localInertia and a.ccdRadius, so rebuildBody sets both first.
void BulletWorld::applyBodySettings(BulletActor& a) {
  const Rigidbody& body = *a.body;
  btRigidBody& rigid = *a.rigid();
  const bool kinematic = body.isKinematic();
  if (kinematic != a.builtKinematic) {
    // Neither kind carries the other's motion over.
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    a.builtKinematic = kinematic;
  }
  if (kinematic)
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
  else
    rigid.setMassProps(body.mass(), a.localInertia);
  rigid.updateInertiaTensor();
  // Comes after setMassProps, which sets the static flag itself when the mass is zero; a kinematic
  // body must not keep it.
  int flags = rigid.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid.setCollisionFlags(flags);

  const bool gravity = body.useGravity() && !kinematic;
  // Without this flag, adding the body to the world would overwrite its gravity with the world's.
  rigid.setFlags(gravity ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                         : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rigid.setGravity(gravity ? world_->getGravity() : btVector3(0, 0, 0));
  rigid.setDamping(0.0f, 0.0f);  // drag is applied per step, see Rigidbody
  // A zero factor stops contacts and torques from turning the body.
  rigid.setAngularFactor(body.freezeRotation() ? 0.0f : 1.0f);
  // Bodies never sleep: a body at rest must still fall when what it rests on goes away.
  rigid.forceActivationState(DISABLE_DEACTIVATION);
  if (!a.members.empty()) {
    rigid.setFriction(a.members.front()->collider->friction);
    rigid.setRestitution(a.members.front()->collider->bounciness);
  }
  const bool ccd =
      !kinematic && body.collisionDetectionMode() == CollisionDetectionMode::Continuous && a.ccdRadius > 0.0f;
  // A radius of 0.5 sweeps a sphere of 0.45 once a step moves the body more than 0.25. A threshold
  // of 0 turns sweeping off.
  rigid.setCcdMotionThreshold(ccd ? 0.5f * a.ccdRadius : 0.0f);
  rigid.setCcdSweptSphereRadius(ccd ? 0.9f * a.ccdRadius : 0.0f);
}

void BulletWorld::addToWorld(BulletActor& a) {
  const int group = btBroadphaseProxy::DefaultFilter;
  const int mask = btBroadphaseProxy::AllFilter;
  if (a.isBody)
    world_->addRigidBody(a.rigid(), group, mask);
  else
    world_->addCollisionObject(a.object.get(), group, mask);
  a.inWorld = true;
  a.dirty = false;
}

void BulletWorld::rebuildDirty() {
  // The index moves on only when nothing was erased, as the next actor slides into the freed slot.
  for (size_t i = 0; i < actors_.size();) {
    BulletActor& a = *actors_[i];
    // A lone actor whose collider has gone is freed here, while a body without colliders stays and
    // is simulated with the empty shape.
    if (a.dirty && !a.isBody && a.members.empty()) {
      actors_.erase(actors_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (a.dirty) {
      if (a.isBody)
        rebuildBody(a);
      else
        rebuildLone(a);
      addToWorld(a);
    }
    ++i;
  }
}

}  // namespace sh
