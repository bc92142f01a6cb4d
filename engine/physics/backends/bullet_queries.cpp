/*
 * Answers two questions about the simulation: which collider pairs touch, and what a ray hits
 * first. touching() gathers Bullet's contact manifolds into one report per pair through reportFor,
 * then sweeps fast bodies along their last step to add triggers they passed. The reports stay
 * sorted by id pair and reuse their storage, so the returned span must be read before the next
 * call. raycast() syncs the world and refreshes its bounds before testing.
 */
#include <cmath>
#include <limits>

#include "engine/physics/backends/bullet_convert.h"
#include "engine/physics/backends/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/ignored_pairs.h"
#include "engine/physics/rigidbody.h"

namespace sh {
namespace {

using PairKey = std::pair<unsigned long long, unsigned long long>;

constexpr float kUnboundedRay = 1e5f;

// Bullet passes the child index of a compound in m_triangleIndex and no info for a plain convex
// shape, which counts as child 0.
int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : 0;
}

// Every trigger a swept shape passes through, not only the first.
class TriggerSweep : public btCollisionWorld::ConvexResultCallback {
 public:
  using Hit = SweepHit;

  /// Collects into `hits`, which it empties first.
  TriggerSweep(const BulletActor& self, const IgnoredPairs& ignored, std::vector<SweepHit>& hits)
      : hits(hits), self_(self), ignored_(ignored) {
    hits.clear();
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const BulletActor* other = actorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return other && other != &self_ && other->trigger && actorsMeet(self_, *other, ignored_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = r.m_hitNormalLocal;
    if (!normalInWorldSpace) n = r.m_hitCollisionObject->getWorldTransform().getBasis() * n;
    hits.push_back({actorOf(r.m_hitCollisionObject), childIndex(r.m_localShapeInfo), toGlm(r.m_hitPointLocal),
                    toGlm(n)});
    return m_closestHitFraction;  // keep looking along the whole sweep
  }

  std::vector<SweepHit>& hits;

 private:
  const BulletActor& self_;
  const IgnoredPairs& ignored_;
};

class NearestRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  NearestRay(const btVector3& from, const btVector3& to, bool triggers, uint32_t layers)
      : ClosestRayResultCallback(from, to), triggers_(triggers), layers_(layers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const BulletActor* a = actorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return a && !a->members.empty() && (triggers_ || !a->trigger) &&
           ClosestRayResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const BulletActor* a = actorOf(r.m_collisionObject);
    const BulletEntry* e = a ? a->member(childIndex(r.m_localShapeInfo)) : nullptr;
    // An unknown member counts as layer 0, and a layer outside 0 to 31 passes the mask.
    const int layer = e && e->collider ? e->collider->gameObject().layer : 0;
    // Not this layer: as if the ray went through, so a hit further on still counts.
    if (layer >= 0 && layer < 32 && !(layers_ & (1u << layer))) return m_closestHitFraction;
    // The base class keeps the nearest object but not its child, so the child is recorded here
    // before the base call.
    if (r.m_hitFraction <= m_closestHitFraction) child = childIndex(r.m_localShapeInfo);
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }

  int child = 0;

 private:
  bool triggers_;
  uint32_t layers_;
};

}  // namespace

// Finds or makes the report for a pair, lower id first, so (5, 2) and (2, 5) share one. Use the
// reference before the next call, which may move the reports.
TouchReport& BulletWorld::reportFor(BulletEntry& x, BulletEntry& y) {
  const bool flip = x.id > y.id;
  BulletEntry& a = flip ? y : x;
  BulletEntry& b = flip ? x : y;
  const PairKey key{a.id, b.id};
  const auto used = reports_.begin() + static_cast<std::ptrdiff_t>(reportCount_);
  auto it = std::lower_bound(reports_.begin(), used, key, [](const TouchReport& r, const PairKey& k) {
    return std::make_pair(r.idA, r.idB) < k;
  });
  if (it != used && it->idA == a.id && it->idB == b.id) return *it;
  // A spare report (with the storage of an earlier step) moves into place.
  const auto at = it - reports_.begin();
  if (reportCount_ == reports_.size()) reports_.emplace_back();
  // With A and C in use and a spare S behind them, placing B between them rotates A, C, S into A,
  // S, C, and S is then filled in as B.
  std::rotate(reports_.begin() + at, reports_.begin() + static_cast<std::ptrdiff_t>(reportCount_),
              reports_.begin() + static_cast<std::ptrdiff_t>(reportCount_) + 1);
  ++reportCount_;
  TouchReport& r = reports_[static_cast<size_t>(at)];
  r.a = a.collider;
  r.b = b.collider;
  r.idA = a.id;
  r.idB = b.id;
  r.swept = false;
  // Starts at the maximum so that the first contact's separation replaces it.
  r.separation = std::numeric_limits<float>::max();
  r.contacts.clear();
  r.velocityA = velocityOf(*a.actor);
  r.velocityB = velocityOf(*b.actor);
  return r;
}

std::span<const TouchReport> BulletWorld::touching() {
  reportCount_ = 0;
  auto report = [this](BulletEntry& x, BulletEntry& y) -> TouchReport& { return reportFor(x, y); };

  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    const BulletActor* a0 = actorOf(m->getBody0());
    const BulletActor* a1 = actorOf(m->getBody1());
    if (!a0 || !a1 || !a0->inWorld || !a1->inWorld || !actorsMeet(*a0, *a1, ignored_)) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      BulletEntry* e0 = a0->member(p.m_index0);
      BulletEntry* e1 = a1->member(p.m_index1);
      if (!e0 || !e1 || ignored_.contains(e0->collider, e1->collider)) continue;
      TouchReport& r = report(*e0, *e1);
      // Bullet's normal points from body 1 towards body 0.
      const glm::vec3 n = toGlm(p.m_normalWorldOnB);
      ContactPoint cp;
      cp.point = 0.5f * (toGlm(p.getPositionWorldOnA()) + toGlm(p.getPositionWorldOnB()));
      // Reports order their colliders by id, not by Bullet's body order, so the normal is turned
      // where needed to point towards r.a.
      cp.normal = r.a == e0->collider ? n : -n;
      cp.separation = static_cast<float>(p.getDistance());
      cp.thisCollider = r.a;
      cp.otherCollider = r.b;
      // Keeps the smallest value, so an overlap of -0.02 wins over a gap of 0.01.
      r.separation = std::min(r.separation, cp.separation);
      r.contacts.push_back(cp);
    }
  }

  // A small fast body may cross a trigger between two steps without ever overlapping it.
  for (auto& owned : actors_) {
    BulletActor& a = *owned;
    if (!a.inWorld || !a.isBody || a.members.empty() || a.body->isKinematic()) continue;
    btRigidBody& rigid = *a.rigid();
    const btScalar threshold = rigid.getCcdMotionThreshold();
    const btTransform& to = rigid.getCenterOfMassTransform();
    // A threshold of zero or less means no sweep, and moves up to the threshold are left to the
    // manifolds. With a threshold of 0.5, a move of 2 is swept.
    if (threshold <= 0 || (to.getOrigin() - a.preStep.getOrigin()).length() <= threshold) continue;
    for (int i = 0; i < static_cast<int>(a.members.size()); ++i) {
      BulletEntry& e = *a.members[static_cast<size_t>(i)];
      // Each member is swept by itself, so its offset in the compound must be applied at both ends
      // of the move.
      const btTransform child = a.compound ? a.compound->getChildTransform(i) : btTransform::getIdentity();
      TriggerSweep sweep(a, ignored_, sweepHits_);
      world_->convexSweepTest(e.shape.get(), a.preStep * child, to * child, sweep);
      for (const TriggerSweep::Hit& hit : sweepHits_) {
        BulletEntry* other = hit.actor->member(hit.child);
        if (!other || ignored_.contains(e.collider, other->collider)) continue;
        TouchReport& r = report(e, *other);
        r.swept = true;
        // A pair that already has contacts keeps them; otherwise the hit supplies one contact with
        // separation 0.
        if (r.contacts.empty()) {
          ContactPoint cp;
          cp.point = hit.point;
          cp.normal = r.a == e.collider ? hit.normal : -hit.normal;
          cp.thisCollider = r.a;
          cp.otherCollider = r.b;
          r.contacts.push_back(cp);
          r.separation = 0.0f;
        }
      }
    }
  }

  return {reports_.data(), reportCount_};
}

std::optional<RaycastHit> BulletWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                               float maxDistance, bool includeTriggers, uint32_t layerMask) {
  const float len = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(len > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  // An infinite reach would make the end point infinite or NaN.
  const float reach = std::isfinite(maxDistance) ? maxDistance : kUnboundedRay;
  sync();
  // The broadphase picks candidates by their bounds, so these must match the poses after the sync.
  world_->updateAabbs();
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + direction / len * reach);
  NearestRay ray(from, to, includeTriggers, layerMask);
  world_->rayTest(from, to, ray);
  if (!ray.hasHit()) return std::nullopt;
  const BulletEntry* e = actorOf(ray.m_collisionObject)->member(ray.child);
  if (!e) return std::nullopt;
  RaycastHit hit;
  hit.point = toGlm(ray.m_hitPointWorld);
  hit.normal = glm::normalize(toGlm(ray.m_hitNormalWorld));
  // The fraction runs from 0 to 1 along the ray: a reach of 20 and a fraction of 0.25 give 5,
  // whatever the length of direction.
  hit.distance = static_cast<float>(ray.m_closestHitFraction) * reach;
  hit.collider = e->collider;
  return hit;
}

}  // namespace sh
