#pragma once
#include <glm/vec2.hpp>

namespace sh {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  float width() const { return size.x; }
  float height() const { return size.y; }
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  /// Half-open, so that a point on the edge between two neighbours belongs to one of them only.
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
  }
};

}  // namespace sh
