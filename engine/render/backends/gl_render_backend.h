#pragma once
#include <cstdint>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/render/render_backend.h"

namespace sh {

// Draws the render system's frames with OpenGL ES 3.0 (or desktop GL 3.3 core) into the default
// framebuffer of the context that is current when it is made; make it, use it and destroy it with
// that context current. One lit shader: colour × vertex colour × texture, lit by the first
// directional light (or a default sun) and a sky/ground ambient, in linear colour, with a shadow
// map of the opaque casters and fog into the camera's background; sprites, particles and trails
// are unlit. Each draw uses a variant of it with only the parts it needs. Transparent materials
// blend and write no depth; a "_Cutoff" float alpha-tests. A camera's draws are issued when the
// next camera begins or the frame ends, the opaque ones near to far.
class GlRenderBackend : public RenderBackend {
 public:
  /// The framebuffer's size in pixels, asked each frame (it differs from the window's on high DPI).
  using SizeSource = std::function<glm::ivec2()>;
  /// Bones a skinned mesh may have to be skinned on the GPU; beyond it, it is drawn rigidly.
  static constexpr int kMaxBones = 56;
  /// Sub-meshes of one renderer that can be drawn at once, their colours from a palette.
  static constexpr int kMaxSlots = 8;
  /// The nearest part of the depth range, kept for cameras drawn over the scene without a clear.
  static constexpr float kOverlayDepth = 1.0f / 16.0f;
  static constexpr int kMaxOverlays = 4;

  explicit GlRenderBackend(SizeSource drawableSize);
  ~GlRenderBackend() override;
  GlRenderBackend(const GlRenderBackend&) = delete;
  GlRenderBackend& operator=(const GlRenderBackend&) = delete;

  void beginFrame(const FrameInfo& frame) override;
  void beginCamera(const CameraView& view) override;
  void drawMesh(const DrawCall& draw) override;
  void endFrame() override;
  /// Reads the framebuffer as drawn so far: after the frame (and the UI) and before the window
  /// presents it.
  bool readPixels(Texture& out) override;
  /// GL draw calls of the last finished frame: in the colour passes, and into the shadow map.
  int lastDrawCalls() const { return lastDrawCalls_; }
  int lastShadowDrawCalls() const { return lastShadowDrawCalls_; }

 private:
  struct Gl;
  struct Program;
  struct Pending;
  Program& program(unsigned features, bool depthOnly);
  void usePass(Program& p);
  bool inShadowMap(const DrawCall& draw) const;
  void sortOpaque();
  void chooseLight(const FrameInfo& frame);
  bool castsShadow(const DrawCall& draw) const;
  void drawShadows();
  /// With `colourToo` false the colour is let go (invalidated where GL can), not cleared.
  void clearFrame(const glm::vec4& colour, bool colourToo = true);
  bool backdropPending() const;
  void flushCamera();
  size_t runLength(size_t first, bool depthOnly) const;
  /// Draws pending draw `first`, or the `run` slots from it at once.
  void submit(size_t first, size_t run, bool depthOnly);
  /// Draws `count` indices from `start` with the variant `features`.
  void submitPart(size_t first, size_t run, bool depthOnly, unsigned features, const glm::mat4& model,
                  float det, int bones, int start, int count, unsigned mode);

  SizeSource drawableSize_;
  std::unique_ptr<Gl> gl_;
  glm::ivec2 size_{0};
  glm::mat4 viewProjection_{1.0f};
  glm::vec3 lightDirection_{0.0f, -1.0f, 0.0f};
  glm::vec3 lightColor_{1.0f};
  glm::mat4 shadowLookup_{1.0f};
  uint64_t frame_ = 0;
  uint64_t pass_ = 0;
  bool ok_ = false;
  bool canInvalidate_ = false;
  /// On a software rasterizer, the colour pass is handed over every this many draws, so that its
  /// threads rasterize the first draws while the rest are still being set up; 0 on a GPU.
  int handOverEvery_ = 0;
  int sinceHandOver_ = 0;
  float widestLine_ = 1.0f, lineWidth_ = 1.0f;
  bool shadowsOn_ = false;
  int drawCalls_ = 0;
  int lastDrawCalls_ = 0;
  int shadowDrawCalls_ = 0;
  int lastShadowDrawCalls_ = 0;
  bool warnedBones_ = false;
  unsigned lastError_ = 0;
};

}  // namespace sh
