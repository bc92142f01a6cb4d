/*
 * Works out how an actor moves and which of its colliders a contact belongs to.
 */
#include "engine/physics/backends/bullet_actor.h"

#include "engine/physics/backends/bullet_body.h"
#include "engine/physics/rigidbody.h"

namespace sh {

Motion BulletActor::motion() const {
  if (!body) return Motion::Static;
  return body->isKinematic() ? Motion::Kinematic : Motion::Dynamic;
}

BulletEntry* BulletActor::member(int childIndex) const {
  // A lone member is returned whatever the index, even -1.
  if (members.size() == 1) return members.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(members.size())) return nullptr;
  return members[static_cast<size_t>(childIndex)];
}

}  // namespace sh
