#pragma once
#include <btBulletDynamicsCommon.h>

#include "engine/physics/backends/bullet_actor.h"

namespace sh {

class IgnoredPairs;

// Which pairs of collision objects meet. Solid pairs need a dynamic body on one side; a pair with a
// trigger needs a body (kinematic or dynamic) on one side; the parts of one body never meet; ignored
// collider pairs never meet. Bullet's own group masks are not used: every object is added with the
// default group and a full mask, and these rules decide alone.
bool actorsMeet(const BulletActor& a, const BulletActor& b, const IgnoredPairs& ignored);
/// They meet and push each other apart.
bool actorsRespond(const BulletActor& a, const BulletActor& b, const IgnoredPairs& ignored);

class RulesDispatcher : public btCollisionDispatcher {
 public:
  RulesDispatcher(btCollisionConfiguration* config, const IgnoredPairs& ignored)
      : btCollisionDispatcher(config), ignored_(ignored) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const IgnoredPairs& ignored_;
};

class RulesPairFilter : public btOverlapFilterCallback {
 public:
  explicit RulesPairFilter(const IgnoredPairs& ignored) : ignored_(ignored) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

 private:
  const IgnoredPairs& ignored_;
};

/// Bullet's process-wide hooks: per-collider materials and ignore pairs between parts of compounds.
void installBulletCallbacks();

}  // namespace sh
