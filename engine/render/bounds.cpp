/*
 * Box arithmetic on centre and half-size: growing goes through the min and max corners and back,
 * while overlap and transformation work on the stored form directly.
 */
#include "engine/render/bounds.h"

#include <cmath>
#include <glm/common.hpp>

namespace sh {

Bounds Bounds::fromMinMax(const glm::vec3& min, const glm::vec3& max) {
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void Bounds::encapsulate(const glm::vec3& point) {
  *this = fromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
  *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::contains(const glm::vec3& p) const {
  const glm::vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// Boxes that only touch count as intersecting.
bool Bounds::intersects(const Bounds& o) const {
  const glm::vec3 d = glm::abs(center - o.center);
  const glm::vec3 r = extents + o.extents;
  return d.x <= r.x && d.y <= r.y && d.z <= r.z;
}

// Meant for affine matrices, since w is dropped. Half-size (1, 1, 1) turned 45 degrees about z
// becomes about (1.41, 1.41, 1).
Bounds Bounds::transformed(const glm::mat4& m) const {
  // The new half-size is the absolute linear part applied to the old one (no corner loop).
  glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
  glm::vec3 e{0.0f};
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
  return {c, e};
}

}  // namespace sh
