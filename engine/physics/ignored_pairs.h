#pragma once
#include <map>
#include <utility>

#include "engine/core/object.h"

namespace sh {

class Collider;

// Collider pairs kept apart by code. Entries of a freed collider read as absent, so a new collider
// that happens to reuse the address is not affected.
class IgnoredPairs {
 public:
  /// Whether the set changed.
  bool set(const Collider& a, const Collider& b, bool ignore);
  bool contains(const Collider* a, const Collider* b) const;
  bool empty() const { return pairs_.empty(); }
  void dropDead();

 private:
  using Key = std::pair<const Collider*, const Collider*>;
  static Key key(const Collider* a, const Collider* b) { return a < b ? Key{a, b} : Key{b, a}; }
  std::map<Key, std::pair<Ref<const Collider>, Ref<const Collider>>> pairs_;
};

}  // namespace sh
