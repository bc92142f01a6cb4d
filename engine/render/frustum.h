#pragma once
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/bounds.h"

namespace sh {

// The six clip planes of a view, in world space, normals pointing inwards.
class Frustum {
 public:
  /// From projection × view, with clip depth in [-w, w].
  static Frustum fromMatrix(const glm::mat4& viewProjection);
  /// False only when the box lies wholly outside one plane (conservative).
  bool intersects(const Bounds& box) const;

 private:
  std::array<glm::vec4, 6> planes_{};
};

}  // namespace sh
