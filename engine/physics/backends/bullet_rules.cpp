/*
 * Decides which Bullet objects may touch, at several points that share actorsMeet and the set of
 * ignored pairs. The pair filter drops a pair in the broadphase, and the dispatcher asks again
 * before contacts are made and before they push. Two process-wide hooks work below object level,
 * on the child shapes of compounds and on single contact points. Having no world at hand, they
 * find collider and world through the BulletEntry kept in a shape's user pointer.
 */
#include "engine/physics/backends/bullet_rules.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/backends/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/ignored_pairs.h"

namespace sh {
namespace {

// One collider pair that is not ignored keeps the whole object pair. With members {A, B} against
// {C} and just A-C ignored, B-C makes this false, the objects meet, and childPairAllowed skips
// A-C.
bool allIgnored(const BulletActor& a, const BulletActor& b, const IgnoredPairs& ignored) {
  if (ignored.empty()) return false;
  for (const BulletEntry* ea : a.members)
    for (const BulletEntry* eb : b.members)
      if (!ignored.contains(ea->collider, eb->collider)) return false;
  return true;
}

const BulletEntry* entryOf(const btCollisionShape* s) {
  return s ? static_cast<const BulletEntry*>(s->getUserPointer()) : nullptr;
}

bool childPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  const BulletEntry* a = entryOf(s0);
  const BulletEntry* b = entryOf(s1);
  // A shape without an entry has no collider to look up, so the pair is let through.
  if (!a || !b || !a->world) return true;
  return !a->world->ignored().contains(a->collider, b->collider);
}

bool materialCallback(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  const BulletEntry* a = entryOf(w0->getCollisionShape());
  const BulletEntry* b = entryOf(w1->getCollisionShape());
  if (a && b) {
    // Frictions 0.2 and 0.6 give 0.4 here, replacing what Bullet combined from the two objects'
    // own values.
    cp.m_combinedFriction = 0.5f * (a->collider->friction + b->collider->friction);
    cp.m_combinedRestitution = 0.5f * (a->collider->bounciness + b->collider->bounciness);
  }
  return true;
}

}  // namespace

bool actorsMeet(const BulletActor& a, const BulletActor& b, const IgnoredPairs& ignored) {
  if (&a == &b || a.members.empty() || b.members.empty()) return false;
  // A body's triggers are separate actors that carry the same body pointer, so comparing actor
  // addresses is not enough.
  if (a.body && a.body == b.body) return false;
  const Motion ma = a.motion();
  const Motion mb = b.motion();
  if (a.trigger || b.trigger) {
    if (ma == Motion::Static && mb == Motion::Static) return false;
  } else if (ma != Motion::Dynamic && mb != Motion::Dynamic) {
    return false;
  }
  return !allIgnored(a, b, ignored);
}

bool actorsRespond(const BulletActor& a, const BulletActor& b, const IgnoredPairs& ignored) {
  return !a.trigger && !b.trigger && actorsMeet(a, b, ignored);
}

bool RulesDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const BulletActor* x = actorOf(a);
  const BulletActor* y = actorOf(b);
  return x && y && actorsMeet(*x, *y, ignored_);
}

bool RulesDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  const BulletActor* x = actorOf(a);
  const BulletActor* y = actorOf(b);
  return x && y && actorsRespond(*x, *y, ignored_);
}

bool RulesPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const BulletActor* x = actorOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const BulletActor* y = actorOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  return x && y && actorsMeet(*x, *y, ignored_);
}

void installBulletCallbacks() {
  gContactAddedCallback = materialCallback;
  gCompoundChildShapePairCallback = childPairAllowed;
  gCompoundCompoundChildShapePairCallback = childPairAllowed;
}

}  // namespace sh
