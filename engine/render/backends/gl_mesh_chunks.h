#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/bounds.h"

namespace sh {

class Mesh;

// A patch of a large mesh: a range of its (reordered) index buffer and the box of its vertices,
// in the mesh's own space.
struct MeshChunk {
  int indexStart = 0;
  int indexCount = 0;
  Bounds bounds;
};

/// Meshes with fewer triangles are not worth splitting.
constexpr int kMinChunkedTriangles = 256;

/// Sorts the mesh's triangles into patches on a grid over its two widest axes, written to `indices`
/// in patch order. The patches follow a snake through the grid, neighbours in the grid mostly
/// neighbours in the buffer; each row crosses the widest axis, since a long receiver (a pitch) is
/// seen from an end: a row is then one band of depth, and rows meet at its sides, mostly out of
/// view. Empty when the mesh is too small or is not one sub-mesh.
std::vector<MeshChunk> chunkTriangles(const Mesh& mesh, std::vector<uint32_t>& indices);

}  // namespace sh
