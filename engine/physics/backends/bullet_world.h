#pragma once
#include <btBulletDynamicsCommon.h>
#include <cstdint>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/backends/bullet_actor.h"
#include "engine/physics/backends/bullet_rules.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/raycast_hit.h"

namespace sh {

class IgnoredPairs;

// A trigger that a fast body's shape passes through between two steps.
struct SweepHit {
  const BulletActor* actor;
  int child;
  glm::vec3 point;
  glm::vec3 normal;
};

class SteppedDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  /// Speculative contacts of swept bodies serve only the step that made them; left in the
  /// dispatcher they would read as contacts that never happened.
  void dropPredictiveContacts() { releasePredictiveContacts(); }
};

// The Bullet side of a PhysicsSystem: one btDiscreteDynamicsWorld and the collision objects made
// from the enabled colliders and bodies. Structure (which collider belongs to which body, shapes,
// mass properties) is worked out lazily in sync(), so components may be added and set up in any
// order; removals take the objects out of the simulation at once.
class BulletWorld {
 public:
  explicit BulletWorld(const IgnoredPairs& ignored);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  const IgnoredPairs& ignored() const { return ignored_; }
  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& g);

  void addCollider(Collider& c, unsigned long long id);
  /// Reads nothing of the collider, which may be being freed.
  void removeCollider(const Collider& c);
  void addBody(Rigidbody& body);
  /// The body keeps its velocity for when it comes back, unless it is being freed.
  void removeBody(Rigidbody& body, bool freed);
  /// Both colliders' objects are re-entered so that their pairs are filtered afresh.
  void pairFilterChanged(const Collider& a, const Collider& b);
  std::vector<Collider*> colliders() const;
  std::vector<Rigidbody*> bodies() const;
  /// The dynamic bodies taking part in steps, into `out` (cleared first; its memory is reused).
  void simulatedBodies(std::vector<Rigidbody*>& out) const;

  /// Structure, shapes and poses from the scene.
  void sync();
  /// Kinematic actors note where they are now as a point of the path to their next step.
  void recordWaypoints();
  /// One step of `dt`: sync, drag, simulate, poses back to the transforms, contacts refreshed.
  /// `stepsLeft`: the frame's steps still to run, this one included; kinematic actors cover their
  /// way to their transforms in equal parts over them.
  void step(float dt, int stepsLeft = 1);
  /// The pairs touching after the last step, ordered by their colliders' ids. Good until the next
  /// call, which reuses the reports and their storage.
  std::span<const TouchReport> touching();
  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    bool includeTriggers, uint32_t layerMask);

  void teleport(BulletActor& actor, const glm::vec3& position, const glm::quat& rotation);
  void bodySettingsChanged(BulletActor& actor);

 private:
  void markDirty(BulletActor& actor);
  /// Takes the entry's shape out of its actor's collision object before the shape changes or goes.
  void dropShape(BulletActor& a, BulletEntry& e);
  void detach(BulletEntry& e);
  BulletActor& newLoneActor(Rigidbody* attached);
  void placeEntries();
  void rebuildDirty();
  void rebuildLone(BulletActor& a);
  void rebuildBody(BulletActor& a);
  void applyBodySettings(BulletActor& a);
  void addToWorld(BulletActor& a);
  void pushPoses(bool stepping, int stepsLeft = 1);
  glm::vec3 velocityOf(const BulletActor& a) const;
  void pushLonePoses();
  void writeBack(BulletActor& a);
  TouchReport& reportFor(BulletEntry& x, BulletEntry& y);

  const IgnoredPairs& ignored_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<RulesDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<RulesPairFilter> filter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<SteppedDynamicsWorld> world_;
  std::unique_ptr<btEmptyShape> emptyShape_;

  std::map<unsigned long long, std::unique_ptr<BulletEntry>> entries_;  // by id: registration order
  std::unordered_map<const Collider*, BulletEntry*> byCollider_;
  std::vector<std::unique_ptr<BulletActor>> actors_;  // creation order
  std::unordered_map<const Rigidbody*, BulletActor*> bodies_;
  std::vector<TouchReport> reports_;  // [0, reportCount_) the last step's; the rest kept for their storage
  size_t reportCount_ = 0;
  std::vector<SweepHit> sweepHits_;
};

}  // namespace sh
