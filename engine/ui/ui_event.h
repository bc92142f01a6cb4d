#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace sh {

// A list of listeners, such as a button's onClick.
//
// Persistent listeners are the ones a scene wires into a widget; a clone of the widget keeps them
// (copied as they are, so they should capture handles to objects outside the cloned subtree).
// Listeners added with addListener belong to the code that added them and are not copied: the code
// that makes a clone adds its own, as the team and glove grids do per button.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& other) : persistent_(other.persistent_), nextId_(other.nextId_) {}
  UiEvent& operator=(const UiEvent& other) {
    if (this != &other) {
      persistent_ = other.persistent_;
      runtime_.clear();
      nextId_ = other.nextId_;
    }
    return *this;
  }

  /// Returns an id for removeListener.
  int addListener(Listener listener) { return add(runtime_, std::move(listener)); }
  int addPersistentListener(Listener listener) { return add(persistent_, std::move(listener)); }
  /// Removes a listener of either kind; an unknown id is ignored.
  void removeListener(int id) {
    erase(runtime_, id);
    erase(persistent_, id);
  }
  /// Removes the listeners added at run time; the persistent ones stay.
  void removeAllListeners() { runtime_.clear(); }
  int listenerCount() const { return static_cast<int>(runtime_.size() + persistent_.size()); }

  /// Persistent listeners first, then the others, each in the order added. Listeners added or
  /// removed by a listener take effect from the next invoke.
  void invoke(Args... args) {
    std::vector<Entry> calls = persistent_;
    calls.insert(calls.end(), runtime_.begin(), runtime_.end());
    for (Entry& e : calls) e.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  int add(std::vector<Entry>& list, Listener listener) {
    list.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  static void erase(std::vector<Entry>& list, int id) {
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; }),
               list.end());
  }

  std::vector<Entry> persistent_;
  std::vector<Entry> runtime_;
  int nextId_ = 1;
};

}  // namespace sh
