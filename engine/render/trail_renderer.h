#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace sh {

// A ribbon behind a moving object: the positions it passed through in the last `time` seconds
// of game time, drawn facing the camera with material slot 0.
class TrailRenderer : public Renderer {
 public:
  struct Point {
    glm::vec3 position;
    double time;  // game time when it was passed
  };

  /// How long a point stays, in seconds.
  float time = 5.0f;
  float width = 0.1f;
  /// A new point is kept once the object has moved this far from the last one.
  float minVertexDistance = 0.1f;
  /// While false no points are added; the old ones still age away.
  bool emitting = true;

  void clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 position(int index) const { return points_[static_cast<size_t>(index)].position; }
  const std::vector<Point>& points() const { return points_; }

  /// A trail switched on again starts where the object is now, not where it was switched off.
  void onEnable() override { clear(); }
  void animate(float dt) override;
  Bounds bounds() const override;
  bool prepare(const Camera& camera, RenderItem& out) override;

 private:
  std::vector<Point> points_;
  Mesh ribbon_;
};

}  // namespace sh
