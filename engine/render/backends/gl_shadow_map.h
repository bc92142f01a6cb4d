#pragma once
#include "engine/platform/gl_api.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace sh {

// One depth texture the sun draws the casters into, and the matrix that takes a world point to
// its texel and depth. It covers a square of ground in front of the camera, where the play is.
class GlShadowMap {
 public:
  /// Texels of about 4 cm, which the filtered lookup softens: a software rasterizer pays for every
  /// texel it clears and the edges look the same as with finer ones.
  static constexpr int kSize = 768;
  /// Half the side of the covered square, in metres.
  static constexpr float kReach = 16.0f;

  GlShadowMap();
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  bool ok() const { return framebuffer_ != 0; }
  GLuint texture() const { return texture_; }
  /// Aims the map for a camera at `eye` looking along `forward`, lit along `lightDirection`.
  void aim(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& lightDirection);
  /// World to clip space of the map, for drawing into it.
  const glm::mat4& lightViewProjection() const { return viewProjection_; }
  /// World to [0, 1] texture coordinates and depth, for reading it.
  glm::mat4 lookupMatrix() const;
  /// Binds the map as the target, cleared.
  void begin() const;

 private:
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  glm::mat4 viewProjection_{1.0f};
};

}  // namespace sh
