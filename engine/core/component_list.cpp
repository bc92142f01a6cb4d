/*
 * Keeps components sorted by scene order while walks run over them. Each walk registers the
 * address of its position so that an insert can correct it; a removal only nulls its slot, and the
 * last walk to end closes the holes.
 */
#include "engine/core/component_list.h"

#include <algorithm>

namespace sh {
namespace {
bool before(const std::pair<std::uint64_t, Component*>& item, std::uint64_t order) {
  return item.first < order;
}
}  // namespace

void ComponentList::insert(Component& c, std::uint64_t order) {
  auto it = std::lower_bound(items_.begin(), items_.end(), order, before);
  const auto at = static_cast<size_t>(it - items_.begin());
  items_.insert(it, {order, &c});
  // With next_ at 3, slots 0 to 2 are visited: an insert at 1 moves next_ to 4, so nothing is
  // returned twice, while one at 3 lies ahead and gets its turn.
  for (size_t* w : walks_)
    if (at < *w) ++*w;
}

void ComponentList::remove(const Component& c, std::uint64_t order) {
  auto it = std::lower_bound(items_.begin(), items_.end(), order, before);
  for (; it != items_.end() && it->first == order; ++it)
    if (it->second == &c) {
      it->second = nullptr;
      holes_ = true;
    }
}

void ComponentList::compact() {
  // Erasing shifts positions, which would make a running walk skip entries.
  if (!holes_ || !walks_.empty()) return;
  items_.erase(std::remove_if(items_.begin(), items_.end(), [](const auto& i) { return !i.second; }),
               items_.end());
  holes_ = false;
}

ComponentList::Walk::Walk(ComponentList& list) : list_(list) {
  list_.walks_.push_back(&next_);
}

ComponentList::Walk::~Walk() {
  list_.walks_.erase(std::find(list_.walks_.begin(), list_.walks_.end(), &next_));
  list_.compact();
}

Component* ComponentList::Walk::next() {
  while (next_ < list_.items_.size()) {
    Component* c = list_.items_[next_++].second;
    if (c) return c;
  }
  return nullptr;
}

}  // namespace sh
