#pragma once
#include "engine/platform/gl_api.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/backends/gl_mesh_chunks.h"

namespace sh {

class Mesh;

// GPU copies of meshes, made on first use and again whenever Mesh::version() moves on. Entries
// not drawn for a while are freed, so meshes made per scene (or per frame) do not pile up.
class GlMeshCache {
 public:
  // Attribute locations shared with the shaders.
  // kSlot: the sub-mesh a vertex belongs to, so that all slots can be drawn at once with a palette.
  enum Attribute : GLuint {
    kPosition = 0,
    kNormal,
    kUv,
    kColor,
    kBoneIndex,
    kBoneWeight,
    kSlot,
    kAttributeCount
  };

  struct Entry {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    int indexCount = 0;
    /// GL_TRIANGLES or GL_LINES.
    GLenum mode = GL_TRIANGLES;
    /// Which attributes come from the buffer; the others take a constant per draw.
    bool has[kAttributeCount] = {};
    /// Skinned with every vertex on a single bone (a figure of rigid parts).
    bool oneBone = false;
    /// False when the geometry cannot be drawn (an index past the vertices, say).
    bool drawable = false;
    // What the copy was made from: a freed mesh's address can come back for a new one.
    uint64_t version = 0;
    const void* vertexData = nullptr;
    const void* indexData = nullptr;
    size_t vertexCount = 0;
    size_t triangleCount = 0;
    uint64_t lastUsed = 0;
    int uploads = 0;
    uint64_t uploadedAt = 0;
    size_t vertexBytes = 0, indexBytes = 0;
    /// Patches of the index buffer, once sorted into them (see chunks()).
    std::vector<MeshChunk> chunks;
    bool chunksTried = false;
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  /// The mesh's GPU copy, up to date, with its vertex array bound.
  const Entry& bind(const Mesh& mesh, uint64_t frame);
  /// The patches of a mesh bound this frame, sorting its index buffer into them the first time it
  /// is asked for. Empty for meshes that change (their first copy is not sorted until a frame has
  /// gone by unchanged), skinned ones, small ones and ones of several sub-meshes.
  const std::vector<MeshChunk>& chunks(const Mesh& mesh, uint64_t frame);
  /// Frees the copies not used in the last `keepFrames` frames.
  void evictUnused(uint64_t frame, uint64_t keepFrames);

 private:
  void upload(const Mesh& mesh, Entry& e);
  static void release(Entry& e);

  std::unordered_map<const Mesh*, Entry> entries_;
  std::vector<float> scratch_;
  std::vector<float> slots_;
  std::vector<uint32_t> sorted_;
};

}  // namespace sh
