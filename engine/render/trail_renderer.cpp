#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace sh {

void TrailRenderer::animate(float) {
  const double now = world().time().time;
  auto expired =
      std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time < time; });
  points_.erase(points_.begin(), expired);
  if (!emitting) return;
  const glm::vec3 here = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return Renderer::bounds();
  Bounds b{points_.front().position, glm::vec3(0.0f)};
  for (const Point& p : points_) b.encapsulate(p.position);
  b.extents += glm::vec3(width * 0.5f);
  return b;
}

bool TrailRenderer::prepare(const Camera& camera, RenderItem& out) {
  if (points_.size() < 2) return false;
  // Rebuilt for each camera in world space: each point gets a left and a right vertex, across
  // the trail and across the line of sight, wound to face the camera.
  const glm::vec3 eye = camera.transform().position();
  const size_t n = points_.size();
  ribbon_.vertices.clear();
  ribbon_.normals.clear();
  ribbon_.uvs.clear();
  ribbon_.triangles.clear();
  const float half = width * 0.5f;
  // The head is where the object is drawn, which may be between the poses of two physics steps.
  const glm::vec3 head = emitting ? transform().position() : points_.back().position;
  auto at = [&](size_t i) { return i + 1 == n ? head : points_[i].position; };
  for (size_t i = 0; i < n; ++i) {
    const glm::vec3 p = at(i);
    glm::vec3 along = at(std::min(i + 1, n - 1)) - at(i == 0 ? 0 : i - 1);
    glm::vec3 view = p - eye;
    glm::vec3 side = glm::cross(view, along);
    float len = glm::length(side);
    side = len > 1e-9f ? side / len : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 normal = len > 1e-9f ? -glm::normalize(view) : glm::vec3(0.0f, 0.0f, -1.0f);
    const float u = static_cast<float>(i) / static_cast<float>(n - 1);
    ribbon_.vertices.push_back(p - side * half);
    ribbon_.vertices.push_back(p + side * half);
    ribbon_.normals.push_back(normal);
    ribbon_.normals.push_back(normal);
    ribbon_.uvs.emplace_back(u, 0.0f);
    ribbon_.uvs.emplace_back(u, 1.0f);
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    const uint32_t a = 2 * i, b = a + 1, a1 = a + 2, b1 = a + 3;
    ribbon_.triangles.insert(ribbon_.triangles.end(), {a, b1, a1, a, b, b1});
  }
  ribbon_.bounds = bounds();
  ribbon_.markChanged();
  out.mesh = &ribbon_;
  out.model = glm::mat4(1.0f);
  out.skin = {};
  return true;
}

}  // namespace sh
