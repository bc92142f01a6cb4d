#include "engine/physics/contact_tracker.h"

#include "engine/physics/collider.h"

namespace sh {

std::vector<ContactEvent> ContactTracker::update(std::vector<TouchReport> reports) {
  std::map<std::pair<unsigned long long, unsigned long long>, Pair> now;
  std::vector<ContactEvent> events;
  for (TouchReport& r : reports) {
    const auto key = std::make_pair(r.idA, r.idB);
    if (now.count(key)) continue;
    const bool was = touching_.count(key) > 0;
    if (!was && !r.swept && r.separation > kTouchSlop) continue;
    const bool trigger = r.a->isTrigger || r.b->isTrigger;
    now[key] = {Ref<Collider>(r.a), Ref<Collider>(r.b), trigger};
    if (was) continue;
    ContactEvent e;
    e.kind = trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
    e.a = r.a;
    e.b = r.b;
    e.relativeVelocity = r.velocityB - r.velocityA;
    e.contacts = std::move(r.contacts);
    events.push_back(std::move(e));
  }
  std::vector<ContactEvent> exits;
  for (const auto& [key, pair] : touching_) {
    if (now.count(key) || !pair.trigger || !pair.a || !pair.b) continue;
    ContactEvent e;
    e.kind = ContactEvent::Kind::TriggerExit;
    e.a = pair.a;
    e.b = pair.b;
    exits.push_back(std::move(e));
  }
  touching_ = std::move(now);
  // Leaving one trigger is reported before entering the next.
  exits.insert(exits.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
  return exits;
}

void ContactTracker::forget(unsigned long long id) {
  for (auto it = touching_.begin(); it != touching_.end();)
    it = it->first.first == id || it->first.second == id ? touching_.erase(it) : std::next(it);
}

}  // namespace sh
