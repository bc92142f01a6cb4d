#pragma once
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/collider_geometry.h"

namespace sh {

class BulletBody;
class BulletWorld;
class Collider;
class Rigidbody;
struct BulletActor;

enum class Motion { Static, Kinematic, Dynamic };

// One enabled collider in the simulation.
struct BulletEntry {
  BulletWorld* world = nullptr;
  Collider* collider = nullptr;
  unsigned long long id = 0;
  BulletActor* actor = nullptr;
  ColliderGeometry geometry;  // as built
  bool trigger = false;       // as placed
  // Pose in the body object's frame, for a member of a body's compound.
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::unique_ptr<btConvexShape> shape;
};

// One collision object: a rigid body with its solid colliders (a compound when there are several), or a
// collider on its own (a static solid, or a trigger, which follows its own transform and is never part of a
// body's compound, so that it can stay free of contact response).
struct BulletActor {
  bool isBody = false;
  /// The body itself (body actor), or the body a lone trigger is attached to (may be null).
  Rigidbody* body = nullptr;
  bool trigger = false;
  bool inWorld = false;
  bool dirty = true;
  std::vector<BulletEntry*> members;          // in registration order; index = compound child
  std::unique_ptr<btCompoundShape> compound;  // bodies of several colliders; otherwise the entry's shape
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for a body actor
  std::unique_ptr<BulletBody> handle;         // body actors
  btTransform principal = btTransform::getIdentity();  // centre-of-mass frame in the object's frame
  btVector3 localInertia{1.0f, 1.0f, 1.0f};
  float ccdRadius = 0.0f;
  bool builtKinematic = false;
  // The object pose last written to or read from the transform, to notice moves made by code.
  glm::vec3 syncedPosition{0.0f};
  glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Per step.
  glm::vec3 stepVelocity{0.0f};
  btTransform preStep = btTransform::getIdentity();
  // Where the last step put a kinematic actor (valid while `stepPlaced`), so that
  // a frame of several steps carries it there from that pose instead of in one jump.
  btTransform stepPose = btTransform::getIdentity();
  bool stepPlaced = false;
  bool midway = false;  // this step left it short of its transform
  // Its path since the last step: that step's pose, then the poses the animation passed through;
  // the frame's steps follow it on to the transform. `wayCovered` counts the segments done.
  std::vector<btTransform> way;
  float wayCovered = 0.0f;

  /// Kinematic for a kinematic body and for a lone collider riding one.
  Motion motion() const;
  btRigidBody* rigid() const { return isBody ? static_cast<btRigidBody*>(object.get()) : nullptr; }
  /// The member a contact point's child index names.
  BulletEntry* member(int childIndex) const;
};

inline BulletActor* actorOf(const btCollisionObject* o) {
  return o ? static_cast<BulletActor*>(o->getUserPointer()) : nullptr;
}

}  // namespace sh
