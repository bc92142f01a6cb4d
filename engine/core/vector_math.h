#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace sh {

/// `from` moved straight towards `to` by at most `maxStep`, never past it.
inline glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  const glm::vec3 delta = to - from;
  const float dist = glm::length(delta);
  if (dist <= maxStep || dist == 0.0f) return to;
  return from + delta / dist * maxStep;
}

}  // namespace sh
