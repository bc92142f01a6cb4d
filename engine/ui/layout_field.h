#pragma once
#include <cstdint>
#include <cstring>

namespace sh {

/// Grows whenever anything that sizes or places UI rectangles changes (a rectangle's anchors, pivot
/// or size, a canvas's scaling, a RectTransform or Canvas coming or going), so cached layouts can
/// tell whether they still hold.
std::uint64_t layoutVersion();
void layoutChanged();

// A setting that layouts depend on: reads as its value, and a write that changes it bumps the
// layout version.
template <class T>
class LayoutField {
 public:
  LayoutField(const T& value) : value_(value) {}
  LayoutField(const LayoutField&) = default;
  LayoutField& operator=(const LayoutField& other) { return *this = other.value_; }
  LayoutField& operator=(const T& value) {
    if (std::memcmp(&value_, &value, sizeof(T)) != 0) layoutChanged();
    value_ = value;
    return *this;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }

 private:
  T value_;
};

// A member of a component that layouts depend on being there: its coming and going (added, copied,
// freed) bumps the layout version.
struct LayoutPresence {
  LayoutPresence() { layoutChanged(); }
  LayoutPresence(const LayoutPresence&) { layoutChanged(); }
  LayoutPresence& operator=(const LayoutPresence&) { return *this; }
  ~LayoutPresence() { layoutChanged(); }
};

}  // namespace sh
