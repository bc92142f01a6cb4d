#pragma once
#include <cstring>
#include <type_traits>
#include <utility>

namespace sh {

class Transform;

// One local channel of a Transform (position, rotation or scale). It reads as its value; every write
// goes through here so that the owner can drop the world poses it has cached for its subtree.
template <class T>
class PoseField {
 public:
  PoseField(Transform& owner, const T& value) : owner_(&owner), value_(value) {}
  PoseField(const PoseField&) = delete;
  PoseField& operator=(const PoseField& other) { return *this = other.value_; }
  PoseField& operator=(const T& value) {
    // Bitwise, so that writing -0 over 0 (or a NaN) still counts as a change.
    const bool same = std::memcmp(&value_, &value, sizeof(T)) == 0;
    value_ = value;
    if (!same) notifyOwner();
    return *this;
  }

  operator const T&() const { return value_; }
  const T& get() const { return value_; }

  friend bool operator==(const PoseField& a, const T& b) { return a.value_ == b; }
  friend bool operator==(const PoseField& a, const PoseField& b) { return a.value_ == b.value_; }

  // The maths reads the value; glm's operators are templates, which never look through conversions.
  template <class U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, PoseField>) friend auto operator+(const PoseField& a,
                                                                                     const U& b)
      -> decltype(std::declval<const T&>() + b) {
    return a.value_ + b;
  }
  template <class U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, PoseField>) friend auto operator+(const U& a,
                                                                                     const PoseField& b)
      -> decltype(a + std::declval<const T&>()) {
    return a + b.value_;
  }
  template <class U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, PoseField>) friend auto operator-(const PoseField& a,
                                                                                     const U& b)
      -> decltype(std::declval<const T&>() - b) {
    return a.value_ - b;
  }
  template <class U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, PoseField>) friend auto operator-(const U& a,
                                                                                     const PoseField& b)
      -> decltype(a - std::declval<const T&>()) {
    return a - b.value_;
  }
  template <class U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, PoseField>) friend auto operator*(const PoseField& a,
                                                                                     const U& b)
      -> decltype(std::declval<const T&>() * b) {
    return a.value_ * b;
  }
  template <class U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, PoseField>) friend auto operator*(const U& a,
                                                                                     const PoseField& b)
      -> decltype(a * std::declval<const T&>()) {
    return a * b.value_;
  }
  template <class U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, PoseField>) friend auto operator/(const PoseField& a,
                                                                                     const U& b)
      -> decltype(std::declval<const T&>() / b) {
    return a.value_ / b;
  }
  friend T operator-(const PoseField& a) { return -a.value_; }

 private:
  void notifyOwner();

  Transform* owner_;
  T value_;
};

}  // namespace sh
