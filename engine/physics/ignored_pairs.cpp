/*
 * Stores the pairs under their sorted addresses, so argument order does not matter, and counts an
 * entry only while both colliders live.
 */
#include "engine/physics/ignored_pairs.h"

#include "engine/physics/collider.h"

namespace sh {

bool IgnoredPairs::set(const Collider& a, const Collider& b, bool ignore) {
  const Key k = key(&a, &b);
  auto it = pairs_.find(k);
  const bool had = it != pairs_.end() && it->second.first && it->second.second;
  if (ignore) {
    // Overwrites an entry left behind at a reused address, so the pair counts again.
    pairs_[k] = {Ref<const Collider>(&a), Ref<const Collider>(&b)};
    return !had;
  }
  if (it != pairs_.end()) pairs_.erase(it);
  return had;
}

bool IgnoredPairs::contains(const Collider* a, const Collider* b) const {
  if (pairs_.empty()) return false;
  auto it = pairs_.find(key(a, b));
  return it != pairs_.end() && it->second.first && it->second.second;
}

// Lookups already skip these entries; erasing them keeps the map from growing.
void IgnoredPairs::dropDead() {
  for (auto it = pairs_.begin(); it != pairs_.end();)
    it = it->second.first && it->second.second ? std::next(it) : pairs_.erase(it);
}

}  // namespace sh
