#pragma once
#include <vector>

#include "engine/render/render_backend.h"

namespace sh {

// Draws nothing and counts: for headless runs, tests and benchmarks. Reading back gives the
// screen filled with the last solid clear colour of the frame.
class NullRenderBackend : public RenderBackend {
 public:
  long long frames() const { return frames_; }
  /// Of the last finished frame.
  int drawCalls() const { return lastDrawCalls_; }
  int cameras() const { return lastCameras_; }
  long long totalDrawCalls() const { return totalDrawCalls_; }

  /// Keeps a copy of every draw of the frame in progress or last finished (off by default).
  void setRecording(bool on) { recording_ = on; }
  const std::vector<DrawCall>& recorded() const { return recorded_; }

  void beginFrame(const FrameInfo& frame) override;
  void beginCamera(const CameraView& view) override;
  void drawMesh(const DrawCall& draw) override;
  void endFrame() override;
  bool readPixels(Texture& out) override;

 private:
  long long frames_ = 0;
  int drawCalls_ = 0;
  int cameras_ = 0;
  int lastDrawCalls_ = 0;
  int lastCameras_ = 0;
  long long totalDrawCalls_ = 0;
  bool recording_ = false;
  std::vector<DrawCall> recorded_;
  int width_ = 0;
  int height_ = 0;
  glm::vec4 clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 shownColor_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace sh
