/*
 * Draws a mesh bent by bones, which come either as scene objects (`bones`) or, when there are
 * none, as matrices relative to this object (`bonePoses`); with neither, the mesh is drawn rigidly
 * at its anchor. prepare() chooses the detail level and fills `skin_`, and drawMaterial() then
 * answers for that choice, so it must be asked after prepare() for the same camera.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/camera.h"

namespace sh {

const Transform& SkinnedMeshRenderer::anchor() const {
  GameObject* root = rootBone.get();
  return root ? root->transform() : transform();
}

// Boxes the bone positions rather than the vertices, so the cost grows with bones only; the
// padding makes room for the surface around them. With no live bone to go by, the mesh's own box
// at the anchor is used.
Bounds SkinnedMeshRenderer::bounds() const {
  bool any = false;
  Bounds b;
  auto addPoint = [&](const glm::vec3& p) {
    if (any) {
      b.encapsulate(p);
    } else {
      // The first point replaces the default box, which would otherwise stretch the result to the
      // world origin.
      b = {p, glm::vec3(0.0f)};
      any = true;
    }
  };
  auto add = [&](GameObject* g) {
    if (g) addPoint(g->transform().position());
  };
  for (const Ref<GameObject>& bone : bones) add(bone.get());
  if (bones.empty() && !bonePoses.empty()) {
    const glm::mat4 world = transform().localToWorldMatrix();
    // Column 3 of a pose is its translation, the bone's position in this object's space.
    for (const glm::mat4& pose : bonePoses) addPoint(glm::vec3(world * pose[3]));
    b.extents += glm::vec3(boundsPadding);
    return b;
  }
  if (any) {
    add(rootBone.get());
    b.extents += glm::vec3(boundsPadding);
    return b;
  }
  if (!mesh) return Renderer::bounds();
  return mesh->bounds.transformed(anchor().localToWorldMatrix());
}

// Makes the allocations up front, so that the first skinned draw or switch to the cheaper mesh
// need not.
void SkinnedMeshRenderer::reserveSkin() {
  skin_.reserve(bones.size());
  if (lodMesh) copyLodMaterials();
}

// The twins are copies taken every frame the cheaper mesh is drawn, so tints, fades and swapped
// materials reach them; a copy into a twin of the same shape allocates nothing.
void SkinnedMeshRenderer::copyLodMaterials() {
  const auto& slots = sharedMaterials();
  lodMaterials_.resize(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    lodMaterials_[i] = *slots[i];
    // Set after the copy, which would overwrite it.
    lodMaterials_[i].setFloat(Material::kVertexLit, 1.0f);
  }
}

const Material* SkinnedMeshRenderer::drawMaterial(int slot) const {
  const Material* own = Renderer::drawMaterial(slot);
  // An empty slot stays null here, so it draws nothing at either detail level.
  if (!detail_.cheaper() || !own) return own;
  return &lodMaterials_[static_cast<size_t>(slot)];
}

bool SkinnedMeshRenderer::prepare(const Camera& camera, RenderItem& out) {
  if (!mesh) return false;
  // Measured at the root bone, at its scale.
  const Transform& root = anchor();
  detail_.choose(camera, root.position(), lodMesh ? lodSize * root.lossyScale().y : 0.0f, lodPixels);
  // The twins must be current before drawMaterial() hands out pointers to them.
  if (detail_.cheaper()) copyLodMaterials();
  out.mesh = detail_.cheaper() ? lodMesh.get() : mesh.get();
  if (bones.empty() && !bonePoses.empty()) {
    const glm::mat4 world = transform().localToWorldMatrix();
    skin_.resize(bonePoses.size());
    // Read right to left: mesh to bone by the bind pose, bone to object by the pose, object to
    // world. A bone without a bind pose uses identity.
    for (size_t i = 0; i < bonePoses.size(); ++i)
      skin_[i] =
          world * bonePoses[i] * (i < out.mesh->bindPoses.size() ? out.mesh->bindPoses[i] : glm::mat4(1.0f));
    // The skin matrices already end in world space, so a model matrix here would apply the
    // transform twice.
    out.model = glm::mat4(1.0f);
    out.skin = skin_;
    return true;
  }
  if (bones.empty()) {
    out.model = anchor().localToWorldMatrix();
    out.skin = {};
    return true;
  }
  // A destroyed bone leaves its vertices where the renderer is rather than at the origin.
  const glm::mat4 fallback = transform().localToWorldMatrix();
  skin_.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    GameObject* bone = bones[i].get();
    // Taken from the chosen mesh, since the cheaper one carries its own bind poses.
    const glm::mat4 bind = i < out.mesh->bindPoses.size() ? out.mesh->bindPoses[i] : glm::mat4(1.0f);
    skin_[i] = (bone ? bone->transform().localToWorldMatrix() : fallback) * bind;
  }
  out.model = glm::mat4(1.0f);
  // A view of `skin_`, valid until the next prepare() refills it.
  out.skin = skin_;
  return true;
}

}  // namespace sh
