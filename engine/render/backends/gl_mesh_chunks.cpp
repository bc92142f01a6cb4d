/*
 * Sorts a mesh's triangles into a grid of patches over its two longest axes, so that each patch is
 * one contiguous index range with its own bounds. A counting sort by grid cell fills `indices`,
 * and the returned chunks point into that array, not into the mesh's. Every refusal returns no
 * chunks and leaves `indices` empty.
 */
#include "engine/render/backends/gl_mesh_chunks.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/mesh.h"

namespace sh {
namespace {

// At most this many patches a side, and no fewer than this many triangles a patch on average.
constexpr int kMaxGrid = 24;
constexpr int kMinPatchTriangles = 2;

}  // namespace

std::vector<MeshChunk> chunkTriangles(const Mesh& mesh, std::vector<uint32_t>& indices) {
  indices.clear();
  const size_t triangles = mesh.triangles.size() / 3;
  if (triangles < static_cast<size_t>(kMinChunkedTriangles) || mesh.subMeshCount() != 1) return {};
  const SubMesh sub = mesh.subMesh(0);
  if (sub.indexStart != 0 || static_cast<size_t>(sub.indexCount) < triangles * 3) return {};
  // Checked up front, since everything below reads vertices through these indices.
  for (uint32_t i : mesh.triangles)
    if (i >= mesh.vertices.size()) return {};

  glm::vec3 lo(INFINITY), hi(-INFINITY);
  for (size_t t = 0; t < triangles * 3; ++t) {
    lo = glm::min(lo, mesh.vertices[mesh.triangles[t]]);
    hi = glm::max(hi, mesh.vertices[mesh.triangles[t]]);
  }
  const glm::vec3 size = hi - lo;
  int axes[3] = {0, 1, 2};
  std::sort(axes, axes + 3, [&](int a, int b) { return size[a] > size[b]; });
  const int along = axes[0], across = axes[1];
  // 800 triangles give sqrt(800 / 2) = 20 cells a side; from 1152 on the cap of 24 holds.
  const int grid =
      std::min(kMaxGrid, static_cast<int>(std::sqrt(static_cast<double>(triangles) / kMinPatchTriangles)));
  // A mesh with no extent on its second axis would make cellOf divide by zero.
  if (grid < 2 || size[across] <= 0.0f) return {};

  auto cellOf = [&](float x, int axis) {
    // The far edge works out as `grid` itself and is clamped into the last cell.
    return std::clamp(static_cast<int>((x - lo[axis]) / size[axis] * static_cast<float>(grid)), 0, grid - 1);
  };
  // Each triangle's patch by its centre; the snake runs back on every other row.
  std::vector<int> key(triangles);
  std::vector<int> count(static_cast<size_t>(grid * grid) + 1, 0);
  for (size_t t = 0; t < triangles; ++t) {
    const glm::vec3 c = (mesh.vertices[mesh.triangles[3 * t]] + mesh.vertices[mesh.triangles[3 * t + 1]] +
                         mesh.vertices[mesh.triangles[3 * t + 2]]) /
                        3.0f;
    const int row = cellOf(c[along], along);
    const int col = cellOf(c[across], across);
    // With grid 4, row 0 ends at column 3 with key 3 and row 1 starts at column 3 with key 4, so
    // consecutive keys are neighbouring cells.
    key[t] = row * grid + (row % 2 == 0 ? col : grid - 1 - col);
    ++count[static_cast<size_t>(key[t]) + 1];
  }
  // Counts sit one place up, so the running sum gives each patch's first triangle: patches of 2, 0
  // and 3 become 0, 2, 2, 5.
  for (size_t k = 1; k < count.size(); ++k) count[k] += count[k - 1];

  std::vector<MeshChunk> chunks;
  for (int k = 0; k < grid * grid; ++k) {
    const int n = count[static_cast<size_t>(k) + 1] - count[static_cast<size_t>(k)];
    if (n > 0) chunks.push_back({count[static_cast<size_t>(k)] * 3, n * 3, {}});
  }
  // Triangles keep their order within a patch.
  indices.resize(triangles * 3);
  std::vector<int> next(count.begin(), count.end() - 1);
  for (size_t t = 0; t < triangles; ++t) {
    const size_t at = static_cast<size_t>(next[static_cast<size_t>(key[t])]++) * 3;
    std::copy_n(mesh.triangles.begin() + static_cast<std::ptrdiff_t>(3 * t), 3,
                indices.begin() + static_cast<std::ptrdiff_t>(at));
  }
  for (MeshChunk& c : chunks) {
    // Measured from the corners, because a triangle placed by its centre can reach outside its
    // cell.
    glm::vec3 a(INFINITY), b(-INFINITY);
    for (int i = c.indexStart; i < c.indexStart + c.indexCount; ++i) {
      a = glm::min(a, mesh.vertices[indices[static_cast<size_t>(i)]]);
      b = glm::max(b, mesh.vertices[indices[static_cast<size_t>(i)]]);
    }
    c.bounds = Bounds::fromMinMax(a, b);
  }
  return chunks;
}

}  // namespace sh
