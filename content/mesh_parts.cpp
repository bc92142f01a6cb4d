/*
 * Gathers shapes into one vertex and triangle list per slot, already moved to their final place,
 * and then joins the lists into a single mesh. Shapes pass through add(), boxes included, and
 * build() lays the slots end to end in slot order. Triangle indices are rebased twice: on entering
 * a slot, and again when the slot joins the mesh.
 */
#include "content/mesh_parts.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace sh::content {

MeshBuilder& MeshBuilder::add(int slot, const Mesh& shape, const glm::mat4& placement, int bone) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  const uint32_t base = static_cast<uint32_t>(s.vertices.size());
  // The inverse transpose keeps normals square to their faces under uneven scaling; it needs a
  // placement without a zero scale.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(placement));
  for (size_t i = 0; i < shape.vertices.size(); ++i) {
    s.vertices.push_back(glm::vec3(placement * glm::vec4(shape.vertices[i], 1.0f)));
    s.normals.push_back(i < shape.normals.size() ? glm::normalize(normalMatrix * shape.normals[i])
                                                 : glm::vec3(0, 1, 0));
    s.uvs.push_back(i < shape.uvs.size() ? shape.uvs[i] : glm::vec2(0.0f));
    s.bones.push_back(bone);
  }
  for (uint32_t t : shape.triangles) s.triangles.push_back(base + t);
  if (bone >= 0) skinned_ = true;
  return *this;
}

MeshBuilder& MeshBuilder::box(int slot, const glm::vec3& centre, const glm::vec3& size, int bone) {
  static const std::shared_ptr<Mesh> unit = Mesh::box(glm::vec3(1.0f));
  return add(slot, *unit, glm::scale(glm::translate(glm::mat4(1.0f), centre), size), bone);
}

std::shared_ptr<Mesh> MeshBuilder::build(const char* name) const {
  auto m = std::make_shared<Mesh>();
  m->name = name;
  for (const Slot& s : slots_) {
    const uint32_t base = static_cast<uint32_t>(m->vertices.size());
    SubMesh sub;
    sub.indexStart = static_cast<int>(m->triangles.size());
    m->vertices.insert(m->vertices.end(), s.vertices.begin(), s.vertices.end());
    m->normals.insert(m->normals.end(), s.normals.begin(), s.normals.end());
    m->uvs.insert(m->uvs.end(), s.uvs.begin(), s.uvs.end());
    for (uint32_t t : s.triangles) m->triangles.push_back(base + t);
    sub.indexCount = static_cast<int>(s.triangles.size());
    m->subMeshes.push_back(sub);
    // One shape with a bone is enough to give every vertex a weight, so that weights and vertices
    // line up; shapes without a bone then follow bone 0.
    if (skinned_)
      for (int bone : s.bones) {
        BoneWeight w;
        w.index[0] = bone < 0 ? 0 : bone;
        w.weight[0] = 1.0f;
        m->boneWeights.push_back(w);
      }
  }
  if (slots_.size() == 1) m->subMeshes.clear();
  m->recalculateBounds();
  m->markChanged();
  return m;
}

}  // namespace sh::content
