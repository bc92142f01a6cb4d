#pragma once
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace sh {

// An axis-aligned box in world space, given by its corners.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  bool contains(const glm::vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
  }
  bool intersects(const Aabb& o) const {
    return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
  }
};

}  // namespace sh
