#pragma once
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/detail_level.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace sh {

// Draws a mesh bent by bones: bone i moves the vertices weighted to it by mesh->bindPoses[i].
class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  std::vector<Ref<GameObject>> bones;
  /// Bone poses in the renderer's own space, for bones that code moves rather than objects (a
  /// crowd's groups): used while `bones` is empty, so that many bones cost no objects.
  std::vector<glm::mat4> bonePoses;
  /// Places the mesh when it has no bones; also counts towards the bounds.
  Ref<GameObject> rootBone;
  /// Bones are points; the bounds around them grow by this much on each side to hold the flesh.
  float boundsPadding = 0.25f;
  /// A cheaper mesh on the same bones and slots, drawn lit per vertex while the renderer is small
  /// on screen: while `lodSize` (world units at the root bone's scale, a figure's height) spans
  /// fewer than `lodPixels` of the view's height at the root bone's distance. None: always `mesh`.
  /// Once cheaper for a camera, it stays so until the figure spans DetailLevel::kReturn times
  /// that.
  std::shared_ptr<Mesh> lodMesh;
  float lodSize = 0.0f;
  float lodPixels = 0.0f;

  /// Around the live bones (and the root bone) when there are any, else the mesh's own box.
  Bounds bounds() const override;
  bool prepare(const Camera& camera, RenderItem& out) override;
  /// The slot's material, or its per-vertex lit twin while the cheaper mesh is drawn.
  const Material* drawMaterial(int slot) const override;
  /// Whether the last prepare chose `lodMesh`.
  bool drawingLod() const { return detail_.cheaper(); }
  /// Sizes the per-draw skin for the bones set so far and the twins of the materials set so far,
  /// so that a renderer first drawn on a settled screen (one switched on late, or one that first
  /// moves far off) allocates nothing there.
  void reserveSkin();

 private:
  const Transform& anchor() const;
  void copyLodMaterials();
  std::vector<glm::mat4> skin_;
  std::vector<Material> lodMaterials_;
  DetailLevel detail_;
};

}  // namespace sh
