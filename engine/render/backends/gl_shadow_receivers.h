#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/backends/gl_mesh_chunks.h"
#include "engine/render/bounds.h"

namespace sh {

// Where the casters drawn into the shadow map can darken anything: each caster's box seen from the
// sun, as a rectangle of the map. Outside every rectangle the map holds its cleared depth, so a
// receiver's patches there read "lit" and can skip the shadow tap, which a software rasterizer pays
// for in every pixel.
class GlShadowReceivers {
 public:
  /// Consecutive patches of a receiver drawn with the same choice, as one range of its indices.
  struct Part {
    int indexStart = 0;
    int indexCount = 0;
    bool shadowed = false;
  };
  /// A receiver's shadowed runs are joined over their shortest gaps until there are this many.
  static constexpr int kMaxShadowedRuns = 2;

  /// A new map, read through `lookup` (world to texture coordinates and depth), with no casters.
  void begin(const glm::mat4& lookup);
  void addCaster(const Bounds& world);
  /// A receiver's patches drawn with `model`, split into parts that need the tap and parts that
  /// do not; the parts cover the patches in order.
  const std::vector<Part>& split(const std::vector<MeshChunk>& chunks, const glm::mat4& model);

 private:
  /// Min x, min y, max x, max y of a world box in the map.
  glm::vec4 footprint(const Bounds& world) const;

  glm::mat4 lookup_{1.0f};
  std::vector<glm::vec4> casters_;
  std::vector<Part> parts_;
};

}  // namespace sh
