#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace sh {

// An axis-aligned box given by its centre and half-size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  static Bounds fromMinMax(const glm::vec3& min, const glm::vec3& max);

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }

  /// Grows the box to hold `point`.
  void encapsulate(const glm::vec3& point);
  void encapsulate(const Bounds& other);
  /// Grows the size by `amount` on every axis (half of it on each side).
  void expand(float amount) { extents += glm::vec3(amount * 0.5f); }
  bool contains(const glm::vec3& point) const;
  bool intersects(const Bounds& other) const;
  /// The axis-aligned box around this box carried through `m`.
  Bounds transformed(const glm::mat4& m) const;
};

}  // namespace sh
