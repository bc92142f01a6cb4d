#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/backends/gl_mesh_chunks.h"
#include "engine/render/bounds.h"

namespace sh {

// Where the casters drawn into the shadow map can darken anything: each caster's box seen from the
// sun, as a shape in the map. Outside every shape the map holds its cleared depth, so a receiver's
// patches there read "lit" and can skip the shadow tap, which a software rasterizer pays for in
// every pixel.
class GlShadowReceivers {
 public:
  /// Consecutive patches of a receiver drawn with the same choice, as one range of its indices.
  struct Part {
    int indexStart = 0;
    int indexCount = 0;
    bool shadowed = false;
  };
  /// Parts of one receiver at most: each is a draw call. Lit parts the camera hardly sees (less
  /// than `kMinLitShare` of the screen), then the smallest on screen, take the tap as well until
  /// there are no more.
  static constexpr size_t kMaxParts = 9;
  static constexpr float kMinLitShare = 0.005f;

  /// A new map, read through `lookup` (world to texture coordinates and depth), with no casters.
  void begin(const glm::mat4& lookup);
  void addCaster(const Bounds& world);
  /// A receiver's patches drawn with `model`, seen through `viewProjection`, split into parts that
  /// need the tap and parts that do not; the parts cover the patches in order.
  const std::vector<Part>& split(const std::vector<MeshChunk>& chunks, const glm::mat4& model,
                                 const glm::mat4& viewProjection);

 private:
  // A world box seen from the sun is a six-sided shape whose sides run along the images of the
  // three world axes: its extent across each of them, and its rectangle (min x, min y, max x,
  // max y) in the map.
  struct Shape {
    glm::vec4 rect{0.0f};
    glm::vec3 centre{0.0f}, reach{0.0f};
  };
  Shape shape(const Bounds& world) const;
  static bool overlap(const Shape& a, const Shape& b);
  bool onMap(const Shape& s) const;
  static float onScreen(const Bounds& world, const glm::mat4& viewProjection);

  glm::mat4 lookup_{1.0f};
  glm::vec2 axis_[3] = {};    // the world axes in the map
  glm::vec2 across_[3] = {};  // unit normals to them (zero for an axis seen end on)
  std::vector<Shape> casters_;
  std::vector<Part> parts_;
  std::vector<float> screen_;  // of each part, the share of the screen its box covers
};

}  // namespace sh
