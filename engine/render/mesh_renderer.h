#pragma once
#include <memory>

#include "engine/render/detail_level.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace sh {

// Draws a mesh at its object's transform, one material slot per sub-mesh.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  std::shared_ptr<Mesh> mesh;
  /// A cheaper mesh with the same slots, drawn in the same materials while `lodSize` (world units
  /// at the object's scale) spans fewer than `lodPixels` of the view's height at the object's
  /// distance, and until it spans DetailLevel::kReturn times that. None: always `mesh`.
  std::shared_ptr<Mesh> lodMesh;
  float lodSize = 0.0f;
  float lodPixels = 0.0f;

  Bounds bounds() const override;
  bool prepare(const Camera& camera, RenderItem& out) override;
  /// Whether the last prepare chose `lodMesh`.
  bool drawingLod() const { return detail_.cheaper(); }

 private:
  DetailLevel detail_;
};

}  // namespace sh
