#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace sh {

// A map whose entries hold something costly (a GPU texture, say) that must be let go of once:
// entries not used for `keepFrames` frames are released by evict(), the rest when it is destroyed.
template <class Key, class Value, class Hash = std::hash<Key>>
class FrameCache {
 public:
  using Release = std::function<void(Value&)>;

  FrameCache(uint64_t keepFrames, Release release) : keepFrames_(keepFrames), release_(std::move(release)) {}
  ~FrameCache() { clear(); }
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  /// The entry for `key`, marked used in `frame`; null when there is none.
  Value* find(const Key& key, uint64_t frame) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second.value;
  }
  /// Adds (or replaces, releasing the old value) the entry for `key`.
  Value& insert(const Key& key, Value value, uint64_t frame) {
    auto [it, added] = entries_.try_emplace(key);
    if (!added) release_(it->second.value);
    it->second = {std::move(value), frame};
    return it->second.value;
  }
  /// Releases the entries last used more than keepFrames before `frame`.
  void evict(uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame > it->second.lastUsed + keepFrames_) {
        release_(it->second.value);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  void clear() {
    for (auto& [key, slot] : entries_) release_(slot.value);
    entries_.clear();
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Slot {
    Value value{};
    uint64_t lastUsed = 0;
  };
  uint64_t keepFrames_;
  Release release_;
  std::unordered_map<Key, Slot, Hash> entries_;
};

}  // namespace sh
