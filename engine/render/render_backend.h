#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>

#include "engine/core/assets.h"
#include "engine/render/camera.h"

namespace sh {

class Light;
class Material;
class Mesh;
class Renderer;

struct FrameInfo {
  int width = 0;
  int height = 0;
  /// Enabled lights on active objects, for the whole frame.
  std::span<Light* const> lights;
};

// One camera's pass; the draws that follow belong to it until the next beginCamera.
struct CameraView {
  const Camera* camera = nullptr;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  CameraClear clear = CameraClear::SolidColor;
  glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// One sub-mesh with one material. Pointers are valid until the call returns; a backend that keeps
// GPU copies of meshes should key them by mesh and Mesh::version().
struct DrawCall {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  glm::mat4 model{1.0f};
  /// Bone-to-world × bind pose per bone for skinned meshes, else empty.
  std::span<const glm::mat4> skin;
  const Renderer* renderer = nullptr;
  /// The renderer's distance along the view, for backends that draw opaque things near to far;
  /// renderers around the eye count as farther than the rest (kAroundEyeDepth and more), the larger
  /// the farther (the sky last).
  float depth = 0.0f;
};

inline constexpr float kAroundEyeDepth = 1e9f;

// Where the render system's frames go: a null backend for headless runs, GL for a window.
// Per frame: beginFrame, then per camera (in depth order) beginCamera and its draws (opaque
// first, then transparent from far to near), then endFrame.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void beginFrame(const FrameInfo& frame) = 0;
  virtual void beginCamera(const CameraView& view) = 0;
  virtual void drawMesh(const DrawCall& draw) = 0;
  virtual void endFrame() = 0;
  /// The last finished frame as RGBA8, rows from the top; false when it cannot be read back.
  virtual bool readPixels(Texture& out) = 0;
};

}  // namespace sh
