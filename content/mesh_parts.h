#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace sh::content {

// Puts a model together from simple shapes, one sub-mesh per material slot. A shape given a bone
// is moved by that bone alone when the mesh is skinned.
class MeshBuilder {
 public:
  explicit MeshBuilder(int slots = 1) : slots_(static_cast<size_t>(slots)) {}

  /// Adds `shape` carried through `placement` into `slot`.
  MeshBuilder& add(int slot, const Mesh& shape, const glm::mat4& placement, int bone = -1);
  MeshBuilder& box(int slot, const glm::vec3& centre, const glm::vec3& size, int bone = -1);

  std::shared_ptr<Mesh> build(const char* name) const;

 private:
  struct Slot {
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> triangles;
    std::vector<int> bones;
  };
  std::vector<Slot> slots_;
  bool skinned_ = false;
};

}  // namespace sh::content
