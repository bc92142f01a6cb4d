#pragma once
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bounds.h"

namespace sh {

// Up to four bones move a vertex of a skinned mesh.
struct BoneWeight {
  std::array<int, 4> index{};
  std::array<float, 4> weight{};
};

// A range of `triangles` drawn with one material slot.
struct SubMesh {
  int indexStart = 0;
  int indexCount = 0;
};

// Triangle (or line) geometry in the owner's local space.
//
// Winding: a triangle (a, b, c) faces the way cross(b - a, c - a) points, which is clockwise on
// screen when it faces the camera (the view is left-handed). A GL backend therefore culls with
// glFrontFace(GL_CW).
class Mesh {
 public:
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  /// Optional, per vertex; multiplies the material colour.
  std::vector<glm::vec4> colors;
  std::vector<uint32_t> triangles;
  /// Lines: `triangles` holds pairs of indices, each a line one pixel or so wide whatever its
  /// distance (cords, wires), which is far fewer pixels than a textured surface of them.
  enum class Topology { Triangles, Lines };
  Topology topology = Topology::Triangles;
  /// Empty: one sub-mesh covering every triangle.
  std::vector<SubMesh> subMeshes;
  /// Skinned meshes only: per vertex, and one bind pose (bone-from-mesh matrix) per bone.
  std::vector<BoneWeight> boneWeights;
  std::vector<glm::mat4> bindPoses;
  Bounds bounds;

  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh subMesh(int index) const;

  void recalculateBounds();
  /// Smooth normals from the triangles, area weighted.
  void recalculateNormals();
  /// Bumped by every change made through `markChanged`, so that a backend re-uploads.
  uint64_t version() const { return version_; }
  void markChanged() { ++version_; }

  // Procedural shapes, centred on the origin unless said otherwise.
  static std::shared_ptr<Mesh> box(const glm::vec3& size = glm::vec3(1.0f));
  static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  /// Along y.
  static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  /// Along y; `height` includes the caps.
  static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
  /// In the xz plane, facing +y.
  static std::shared_ptr<Mesh> plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 10);
  /// In the xy plane, facing -z (towards a camera that looks along +z).
  static std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);

 private:
  uint64_t version_ = 0;
};

}  // namespace sh
