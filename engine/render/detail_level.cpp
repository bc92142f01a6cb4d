#include "engine/render/detail_level.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace sh {

bool DetailLevel::choose(const Camera& camera, const glm::vec3& at, float size, float pixels) {
  if (size <= 0.0f || pixels <= 0.0f) {
    *this = {};
    return false;
  }
  const bool staying = cheaper_ && camera_ == &camera;
  const float limit = staying ? pixels * kReturn : pixels;
  const float distance = glm::length(at - camera.transform().position());
  // The projection's y scale is the cotangent of half the vertical field of view, which maps to
  // half the view's pixel height.
  cheaper_ = size * camera.projectionMatrix()[1][1] * camera.pixelHeight() < limit * 2.0f * distance;
  camera_ = &camera;
  return cheaper_;
}

}  // namespace sh
