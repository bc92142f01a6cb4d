/*
 * Compares the pairs kept from the previous step with the new reports, both ordered by key. Exits
 * come from a binary search in the reports, enters from walking both lists side by side, and the
 * list built during that walk replaces the old one.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace sh {
namespace {

bool reportBefore(const TouchReport& r, const std::pair<unsigned long long, unsigned long long>& key) {
  return std::make_pair(r.idA, r.idB) < key;
}

}  // namespace

// A reused slot still holds an old event, so callers must set every field; growing the list may
// also invalidate earlier references.
ContactEvent& ContactTracker::nextEvent() {
  if (eventCount_ == events_.size()) events_.emplace_back();
  return events_[eventCount_++];
}

std::span<const ContactEvent> ContactTracker::update(std::span<const TouchReport> reports) {
  eventCount_ = 0;
  // A pair touching before is still touching exactly when it is reported again.
  for (const Pair& pair : touching_) {
    // Collision pairs end silently, as do pairs with a freed collider.
    if (!pair.trigger || !pair.a || !pair.b) continue;
    auto it = std::lower_bound(reports.begin(), reports.end(), pair.key, reportBefore);
    if (it != reports.end() && it->idA == pair.key.first && it->idB == pair.key.second) continue;
    ContactEvent& e = nextEvent();
    e.kind = ContactEvent::Kind::TriggerExit;
    e.a = pair.a;
    e.b = pair.b;
    e.relativeVelocity = glm::vec3(0.0f);
    e.contacts.clear();
  }
  now_.clear();
  auto old = touching_.begin();
  for (const TouchReport& r : reports) {
    const Key key{r.idA, r.idB};
    while (old != touching_.end() && old->key < key) ++old;
    const bool was = old != touching_.end() && old->key == key;
    // The slop holds back only new pairs: at separation 0.005 a known pair stays, while a new one
    // that was not swept waits until it is within 0.001.
    if (!was && !r.swept && r.separation > kTouchSlop) continue;
    const bool trigger = r.a->isTrigger || r.b->isTrigger;
    now_.push_back({key, Ref<Collider>(r.a), Ref<Collider>(r.b), trigger});
    if (was) continue;
    ContactEvent& e = nextEvent();
    e.kind = trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
    e.a = r.a;
    e.b = r.b;
    e.relativeVelocity = r.velocityB - r.velocityA;
    e.contacts.assign(r.contacts.begin(), r.contacts.end());
  }
  touching_.swap(now_);
  return {events_.data(), eventCount_};
}

void ContactTracker::forget(unsigned long long id) {
  std::erase_if(touching_, [id](const Pair& p) { return p.key.first == id || p.key.second == id; });
}

}  // namespace sh
