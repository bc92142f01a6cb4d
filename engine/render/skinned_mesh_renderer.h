#pragma once
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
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

  /// Around the live bones (and the root bone) when there are any, else the mesh's own box.
  Bounds bounds() const override;
  bool prepare(const Camera& camera, RenderItem& out) override;
  /// Sizes the per-draw skin for the bones set so far, so that a renderer first drawn on a settled
  /// screen (one switched on late) allocates nothing there.
  void reserveSkin() { skin_.reserve(bones.size()); }

 private:
  const Transform& anchor() const;
  std::vector<glm::mat4> skin_;
};

}  // namespace sh
