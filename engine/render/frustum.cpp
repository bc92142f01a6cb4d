/*
 * Extracts clip planes from a matrix and tests boxes against them, one plane at a time.
 */
#include "engine/render/frustum.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace sh {

Frustum Frustum::fromMatrix(const glm::mat4& m) {
  // Rows of the matrix combined pairwise give the planes (Gribb and Hartmann).
  auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  Frustum f;
  f.planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
               row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  for (glm::vec4& p : f.planes_) {
    float len = glm::length(glm::vec3(p));
    // Dividing all four components keeps the plane in place and makes w a distance.
    if (len > 0.0f) p /= len;
  }
  return f;
}

bool Frustum::intersects(const Bounds& box) const {
  for (const glm::vec4& p : planes_) {
    const glm::vec3 n(p);
    // The box's half-width along the normal; its innermost corner decides the test.
    const float reach =
        std::abs(n.x) * box.extents.x + std::abs(n.y) * box.extents.y + std::abs(n.z) * box.extents.z;
    if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace sh
