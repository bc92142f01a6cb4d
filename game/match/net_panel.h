#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Mesh;

// One side of the goal net drawn as a grid of cords held at its edges: a small spring grid that
// bulges where the ball runs into it and settles again. Drawing only; the colliders are elsewhere.
// The grid lies in the object's local plane spanned by `across` and `up`, centred on the object,
// and bulges along `outward`.
class NetPanel : public Component {
 public:
  glm::vec3 across{1.0f, 0.0f, 0.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec3 outward{0.0f, 0.0f, 1.0f};
  float width = 1.0f;
  float height = 1.0f;
  /// Metres between cords, for the texture's repeat.
  float cell = 0.12f;
  float ballRadius = 0.11f;
  Ref<GameObject> ball;

  /// Makes the grid's mesh; call once the sizes are set.
  std::shared_ptr<Mesh> makeMesh(int columns, int rows);
  void lateUpdate() override;
  /// Pushes the cords near local point (u, v) outward at `speed` m/s.
  void strike(float u, float v, float speed);
  float bulgeAt(int column, int row) const { return offset_[index(column, row)]; }
  bool settled() const { return settled_; }

 private:
  size_t index(int c, int r) const { return static_cast<size_t>(r * (columns_ + 1) + c); }
  void step(float dt);
  void writeMesh();

  std::shared_ptr<Mesh> mesh_;
  int columns_ = 0, rows_ = 0;
  std::vector<float> offset_, speed_;
  glm::vec3 lastBall_{0.0f};
  bool haveLastBall_ = false;
  bool struck_ = false;
  bool settled_ = true;
};

}  // namespace sh
