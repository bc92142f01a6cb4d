#pragma once
#include <glm/vec3.hpp>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collision.h"

namespace sh {

class Collider;

// Two colliders the simulation found touching or about to touch after a step.
struct TouchReport {
  Collider* a = nullptr;  // the one registered first
  Collider* b = nullptr;
  unsigned long long idA = 0;
  unsigned long long idB = 0;
  /// Found by sweeping a fast body through a trigger between two steps: it counts as touching.
  bool swept = false;
  float separation = 0.0f;             // the smallest over the points
  std::vector<ContactPoint> contacts;  // seen from a
  glm::vec3 velocityA{0.0f};           // before the step
  glm::vec3 velocityB{0.0f};
};

struct ContactEvent {
  enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };
  Kind kind = Kind::CollisionEnter;
  Ref<Collider> a;
  Ref<Collider> b;
  glm::vec3 relativeVelocity{0.0f};    // b's minus a's
  std::vector<ContactPoint> contacts;  // seen from a
};

// Turns each step's touching pairs into begin and end events by comparing with the step before.
// A pair begins when its surfaces meet (within a hair) and lasts while the simulation still keeps
// contact points for it, so a body resting on another does not flicker in and out.
class ContactTracker {
 public:
  static constexpr float kTouchSlop = 1e-3f;

  /// `reports` ordered by their pair of ids, each pair once. Trigger exits come first, then the
  /// enters in the order of the reports. The events are good until the next call; their storage is
  /// kept, so steps without news allocate nothing.
  std::span<const ContactEvent> update(std::span<const TouchReport> reports);
  /// The collider left the world: its pairs end without events.
  void forget(unsigned long long colliderId);
  int touchingCount() const { return static_cast<int>(touching_.size()); }

 private:
  using Key = std::pair<unsigned long long, unsigned long long>;
  struct Pair {
    Key key;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger;
  };
  ContactEvent& nextEvent();

  std::vector<Pair> touching_;  // ordered by key
  std::vector<Pair> now_;
  std::vector<ContactEvent> events_;  // [0, eventCount_) this step's; the rest kept for their storage
  size_t eventCount_ = 0;
};

}  // namespace sh
