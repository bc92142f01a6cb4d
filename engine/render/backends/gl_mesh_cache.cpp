/*
 * Keeps a GL vertex array with a vertex and an index buffer for each mesh it is given, keyed by
 * the mesh's address. bind() compares an entry with the mesh's present state, has upload() refill
 * it when something differs, and stamps the frame that evictUnused() later measures age from.
 * chunks() works on an entry bind() has already filled and rewrites its index buffer in patch
 * order. The scratch vectors are shared by all meshes, so their contents mean nothing once a call
 * is over. A current GL context is needed throughout, the destructor included.
 */
#include "engine/render/backends/gl_mesh_cache.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace sh {
namespace {

// Per-vertex weights that always sum to one and only name bones the mesh has, so that a stray
// index or an unweighted vertex cannot throw a vertex to the origin.
BoneWeight sanitized(const BoneWeight& w, size_t boneCount) {
  BoneWeight out;
  float sum = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const bool valid = w.index[i] >= 0 && static_cast<size_t>(w.index[i]) < boneCount && w.weight[i] > 0.0f;
    out.index[i] = valid ? w.index[i] : 0;
    out.weight[i] = valid ? w.weight[i] : 0.0f;
    sum += out.weight[i];
  }
  // Nothing valid is left, so the vertex hangs wholly on bone 0; dividing by this sum would blow
  // up.
  if (sum <= 1e-6f) return BoneWeight{{0, 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}};
  // Dropped influences are shared out among the rest: weights 0.5 and 0.25 with the others invalid
  // become 2/3 and 1/3.
  for (float& x : out.weight) x /= sum;
  return out;
}

GLenum modeOf(const Mesh& mesh) {
  return mesh.topology == Mesh::Topology::Lines ? GL_LINES : GL_TRIANGLES;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, e] : entries_) release(e);
}

void GlMeshCache::release(Entry& e) {
  if (e.vao) glDeleteVertexArrays(1, &e.vao);
  if (e.vertexBuffer) glDeleteBuffers(1, &e.vertexBuffer);
  if (e.indexBuffer) glDeleteBuffers(1, &e.indexBuffer);
  // Zeroed names make a second release harmless and let bind() see the entry as not yet uploaded.
  e.vao = e.vertexBuffer = e.indexBuffer = 0;
}

const GlMeshCache::Entry& GlMeshCache::bind(const Mesh& mesh, uint64_t frame) {
  Entry& e = entries_[&mesh];
  // A mesh refused for a bad index also has its state recorded and a vertex array made, so it is
  // not checked and logged again each frame until it changes.
  const bool stale = !e.vao || e.version != mesh.version() || e.vertexData != mesh.vertices.data() ||
                     e.indexData != mesh.triangles.data() || e.vertexCount != mesh.vertices.size() ||
                     e.triangleCount != mesh.triangles.size() || e.mode != modeOf(mesh);
  if (stale) {
    upload(mesh, e);
    e.uploadedAt = frame;
  }
  e.lastUsed = frame;
  glBindVertexArray(e.vao);
  return e;
}

void GlMeshCache::upload(const Mesh& mesh, Entry& e) {
  const size_t n = mesh.vertices.size();
  e.version = mesh.version();
  e.vertexData = mesh.vertices.data();
  e.indexData = mesh.triangles.data();
  e.vertexCount = n;
  e.triangleCount = mesh.triangles.size();
  e.mode = modeOf(mesh);
  // Stays false through the early return below; only a complete upload turns it on.
  e.drawable = false;
  e.indexCount = 0;
  e.chunks.clear();
  e.chunksTried = false;
  if (!e.vao) {
    glGenVertexArrays(1, &e.vao);
    glGenBuffers(1, &e.vertexBuffer);
    glGenBuffers(1, &e.indexBuffer);
  }
  // Bound before the buffers are set up, because the attribute pointers and the index buffer
  // binding are stored in the vertex array bound at that time.
  glBindVertexArray(e.vao);

  for (uint32_t index : mesh.triangles)
    if (index >= n) {
      Log::error("Mesh " + mesh.name + " is not drawn: index " + std::to_string(index) + " past its " +
                 std::to_string(n) + " vertices");
      return;
    }

  // One buffer, one block per attribute; an array of the wrong length counts as absent.
  const bool skinned = mesh.boneWeights.size() == n && !mesh.bindPoses.empty();
  e.has[kPosition] = true;
  e.has[kNormal] = mesh.normals.size() == n;
  e.has[kUv] = mesh.uvs.size() == n;
  e.has[kColor] = mesh.colors.size() == n;
  e.has[kBoneIndex] = e.has[kBoneWeight] = skinned;
  // Assumed for any skinned mesh until a vertex carries weight beyond its first influence; the
  // packing loop below then clears it.
  e.oneBone = skinned;
  // Each vertex's slot, where every vertex is used by one sub-mesh only.
  slots_.clear();
  if (mesh.subMeshCount() > 1) {
    // -1 marks a vertex no sub-mesh has claimed yet; those still unclaimed are packed as slot 0.
    slots_.assign(n, -1.0f);
    bool clean = true;
    for (int sm = 0; sm < mesh.subMeshCount() && clean; ++sm) {
      const SubMesh sub = mesh.subMesh(sm);
      for (int i = std::max(sub.indexStart, 0);
           i < sub.indexStart + sub.indexCount && i < static_cast<int>(mesh.triangles.size()); ++i) {
        float& slot = slots_[mesh.triangles[static_cast<size_t>(i)]];
        // One vertex can hold only one slot. If sub-meshes 0 and 1 both use vertex 5, the whole
        // attribute is given up and kSlot counts as absent.
        if (slot >= 0.0f && slot != static_cast<float>(sm)) clean = false;
        slot = static_cast<float>(sm);
      }
    }
    if (!clean) slots_.clear();
  }
  e.has[kSlot] = !slots_.empty();
  const int widths[kAttributeCount] = {3, 3, 2, 4, 4, 4, 1};
  scratch_.clear();
  size_t offsets[kAttributeCount] = {};
  for (GLuint a = 0; a < kAttributeCount; ++a) {
    // Offsets are in bytes from the buffer's start: with 100 vertices the positions take 300
    // floats, so the normals begin at 1200.
    offsets[a] = scratch_.size() * sizeof(float);
    if (!e.has[a]) continue;
    for (size_t v = 0; v < n; ++v) {
      switch (a) {
        case kPosition:
          scratch_.insert(scratch_.end(), {mesh.vertices[v].x, mesh.vertices[v].y, mesh.vertices[v].z});
          break;
        case kNormal:
          scratch_.insert(scratch_.end(), {mesh.normals[v].x, mesh.normals[v].y, mesh.normals[v].z});
          break;
        case kUv:
          scratch_.insert(scratch_.end(), {mesh.uvs[v].x, mesh.uvs[v].y});
          break;
        case kColor:
          scratch_.insert(scratch_.end(),
                          {mesh.colors[v].r, mesh.colors[v].g, mesh.colors[v].b, mesh.colors[v].a});
          break;
        case kBoneIndex:
        case kBoneWeight: {
          const BoneWeight w = sanitized(mesh.boneWeights[v], mesh.bindPoses.size());
          if (w.weight[1] + w.weight[2] + w.weight[3] > 0.0f) e.oneBone = false;
          for (int i = 0; i < 4; ++i)
            scratch_.push_back(a == kBoneIndex ? static_cast<float>(w.index[i]) : w.weight[i]);
          break;
        }
        case kSlot:
          scratch_.push_back(std::max(slots_[v], 0.0f));
          break;
        default:
          break;
      }
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, e.vertexBuffer);
  // A mesh that changes once has changed before (trails, particles): tell the driver it is dynamic.
  const GLenum usage = e.uploads++ > 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // The same size again (a net moving): written into the buffer it has, not a new one.
  auto fill = [usage](GLenum target, size_t& had, size_t bytes, const void* data) {
    // Storage can be reused only at exactly the same size; an empty block takes the other branch.
    if (had == bytes && bytes > 0) {
      glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    } else {
      glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
      had = bytes;
    }
  };
  fill(GL_ARRAY_BUFFER, e.vertexBytes, scratch_.size() * sizeof(float), scratch_.data());
  for (GLuint a = 0; a < kAttributeCount; ++a) {
    if (e.has[a]) {
      glEnableVertexAttribArray(a);
      // Stride 0 means tightly packed, which holds because each attribute has a block of its own.
      // The call also ties the attribute to the buffer now bound to GL_ARRAY_BUFFER.
      glVertexAttribPointer(a, widths[a], GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offsets[a]));
    } else {
      glDisableVertexAttribArray(a);
    }
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indexBuffer);
  fill(GL_ELEMENT_ARRAY_BUFFER, e.indexBytes, mesh.triangles.size() * sizeof(uint32_t),
       mesh.triangles.data());
  const size_t corners = e.mode == GL_LINES ? 2 : 3;
  // Leftover indices that make no whole primitive are not drawn: 7 indices in triangle mode give 7
  // / 3 * 3 = 6.
  e.indexCount = static_cast<int>(mesh.triangles.size() / corners * corners);
  e.drawable = e.indexCount > 0;
}

const std::vector<MeshChunk>& GlMeshCache::chunks(const Mesh& mesh, uint64_t frame) {
  static const std::vector<MeshChunk> kNone;
  auto it = entries_.find(&mesh);
  if (it == entries_.end()) return kNone;
  Entry& e = it->second;
  // Sorting waits for a frame later than the upload and is ruled out by a second upload. Skinned
  // meshes are left out since the patch bounds come from the unbent vertices. Once tried, the
  // stored result is returned, even if empty.
  if (e.chunksTried || !e.drawable || e.uploads != 1 || frame <= e.uploadedAt || e.has[kBoneIndex])
    return e.chunksTried ? e.chunks : kNone;
  e.chunksTried = true;
  e.chunks = chunkTriangles(mesh, sorted_);
  // No patches means the index buffer keeps the mesh's own order.
  if (e.chunks.empty()) return e.chunks;
  // The same bytes in another order: written over the buffer the vertex array already holds.
  glBindVertexArray(e.vao);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indexBuffer);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sorted_.size() * sizeof(uint32_t)),
                  sorted_.data());
  return e.chunks;
}

void GlMeshCache::evictUnused(uint64_t frame, uint64_t keepFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The subtraction is unsigned, so `frame` must not be behind any lastUsed. With keepFrames 60,
    // a copy last used in frame 100 survives frame 160 and goes in 161.
    if (frame - it->second.lastUsed > keepFrames) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sh
