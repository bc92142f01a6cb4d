#pragma once
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace sh {

// Draws a mesh at its object's transform, one material slot per sub-mesh.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  std::shared_ptr<Mesh> mesh;

  Bounds bounds() const override;
  bool prepare(const Camera& camera, RenderItem& out) override;
};

}  // namespace sh
