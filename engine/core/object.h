#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

namespace sh {

// Lives exactly as long as its Object; weak handles watch it.
struct LifeToken {};

// Base of everything a handle may point at. A copy is a new identity, never an alias. The token is
// made when the first handle is, since most objects of a scene are never pointed at.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<LifeToken> lifeToken() const {
    if (!life_) life_ = std::make_shared<LifeToken>();
    return life_;
  }

 private:
  mutable std::shared_ptr<LifeToken> life_;
};

// A weak handle: reads as null once its target has been destroyed, never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->lifeToken();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<LifeToken> life_;
};

}  // namespace sh
