#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace sh {

class Component;

// Components in scene order (their objects' creation order, then the order they were added), kept
// as they come and go so that a frame never has to scan the world. A walk may run while entries are
// added: one added behind it is not visited, one added ahead of it is. Removal only empties the slot;
// the holes are closed when no walk is running.
class ComponentList {
 public:
  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;

  void insert(Component& c, std::uint64_t order);
  void remove(const Component& c, std::uint64_t order);
  /// Entries by position; null where one was removed.
  std::size_t size() const { return items_.size(); }
  Component* operator[](std::size_t i) const { return items_[i].second; }
  void compact();
  void clear() { items_.clear(); }
  /// Removes every entry `pred` holds for, in one pass (many at once, as when a scene goes).
  template <class Pred>
  void removeIf(Pred pred) {
    for (auto& item : items_)
      if (item.second && pred(*item.second)) {
        item.second = nullptr;
        holes_ = true;
      }
    compact();
  }

  // Visits the list front to back; the entries it returns are never null.
  class Walk {
   public:
    explicit Walk(ComponentList& list);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    Component* next();

   private:
    ComponentList& list_;
    std::size_t next_ = 0;
  };

 private:
  std::vector<std::pair<std::uint64_t, Component*>> items_;
  std::vector<std::size_t*> walks_;
  bool holes_ = false;
};

}  // namespace sh
