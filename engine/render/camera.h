#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/ray.h"

namespace sh {

/// Backdrop: the view draws something around the eye that covers every pixel (a sky dome), so only
/// the depth is cleared and the colour is let go; the background colour still stands for the horizon.
enum class CameraClear { SolidColor, DepthOnly, Nothing, Backdrop };

// A perspective view along the transform's +z, with +x to the right and +y up on screen.
// Screen points are pixels from the bottom-left of the world's screen; their z is the depth along
// the view axis in world units.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  /// Degrees; on a narrow screen the vertical field of view widens until the view is at least this
  /// wide. 0 leaves the vertical one as it is.
  float minHorizontalFieldOfView = 0.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  /// Cameras draw in increasing depth; later ones draw over earlier ones.
  float depth = 0.0f;
  CameraClear clearFlags = CameraClear::SolidColor;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  /// Bit n set: objects on layer n are drawn.
  uint32_t cullingMask = 0xffffffffu;
  /// A shift of the drawn view along the camera's own axes (a shake). Only drawing sees it: the
  /// transform, rays and world/screen conversions stay where the camera stands.
  glm::vec3 drawOffset{0.0f};

  /// The vertical field of view in use on the current screen, degrees.
  float verticalFieldOfView() const;
  /// Width over height of the screen.
  float aspect() const;
  float pixelWidth() const;
  float pixelHeight() const;

  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  /// (x, y) in pixels, z the depth in front of the camera.
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
  /// From the near plane through the pixel, direction of unit length.
  Ray screenPointToRay(const glm::vec2& screen) const;

  /// World to view space (the camera at the origin looking along +z); ignores the camera's scale.
  glm::mat4 viewMatrix() const;
  /// View to clip space, left-handed, clip depth in [-w, w] (GL convention).
  glm::mat4 projectionMatrix() const;

  /// The first enabled camera on an active object tagged "MainCamera" of the current world.
  static Camera* main();
  /// Enabled cameras on active objects of the current world, in creation order.
  static std::vector<Camera*> allCameras();
};

}  // namespace sh
