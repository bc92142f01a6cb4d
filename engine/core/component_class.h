#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace sh {

class Component;

/// A small dense number per type that components are looked up by, handed out on first use.
int nextComponentTypeIndex();
int nextComponentClassId();
template <class T>
int componentTypeIndex() {
  static const int index = nextComponentTypeIndex();
  return index;
}

// What the engine knows of one concrete component class: how to copy it, which per-frame hooks it
// has, and which types its objects can be seen as. The last is learnt with one dynamic_cast the
// first time a type is asked about and then read from a table, so look-ups stay cheap.
class ComponentClass {
 public:
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  enum Hook : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  template <class T>
  static const ComponentClass& of();

  Cloner cloner = nullptr;
  std::uint8_t hooks = 0;
  int id = 0;  // dense, for tables kept per class

  /// Whether `sample` (an object of this class) is a `T`.
  template <class T>
  bool is(const Component& sample) const {
    const int index = componentTypeIndex<T>();
    if (static_cast<size_t>(index) < known_.size() && known_[static_cast<size_t>(index)] >= 0)
      return known_[static_cast<size_t>(index)] != 0;
    return learn(index, dynamic_cast<const T*>(&sample) != nullptr);
  }
  using Test = bool (*)(const Component&);
  bool is(int typeIndex, Test test, const Component& sample) const;

 private:
  bool learn(int typeIndex, bool answer) const;

  mutable std::vector<std::int8_t> known_;  // by type index: 1 yes, 0 no, -1 not asked yet
};

namespace detail {

// A hook the class cannot be seen to inherit unchanged (private, overloaded) counts as overridden,
// which only costs a call.
template <class T>
constexpr bool overridesFixedUpdate() {
  if constexpr (requires { &T::fixedUpdate; })
    return !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
  else
    return true;
}
template <class T>
constexpr bool overridesUpdate() {
  if constexpr (requires { &T::update; })
    return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
  else
    return true;
}
template <class T>
constexpr bool overridesLateUpdate() {
  if constexpr (requires { &T::lateUpdate; })
    return !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
  else
    return true;
}

}  // namespace detail

template <class T>
const ComponentClass& ComponentClass::of() {
  static const ComponentClass c = [] {
    ComponentClass k;
    k.id = nextComponentClassId();
    if constexpr (std::is_copy_constructible_v<T>)
      k.cloner = [](const Component& src) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(src));
      };
    k.hooks = static_cast<std::uint8_t>((detail::overridesFixedUpdate<T>() ? kFixedUpdate : 0) |
                                        (detail::overridesUpdate<T>() ? kUpdate : 0) |
                                        (detail::overridesLateUpdate<T>() ? kLateUpdate : 0));
    return k;
  }();
  return c;
}

}  // namespace sh
