/*
 * Counts cameras and draws between beginFrame() and endFrame(), which publishes the totals, so the
 * getters keep the finished frame's numbers while the next one runs.
 */
#include "engine/render/backends/null_render_backend.h"

#include <algorithm>
#include <cmath>

namespace sh {

void NullRenderBackend::beginFrame(const FrameInfo& frame) {
  drawCalls_ = 0;
  cameras_ = 0;
  width_ = frame.width;
  height_ = frame.height;
  clearColor_ = {0.0f, 0.0f, 0.0f, 1.0f};
  recorded_.clear();
}

void NullRenderBackend::beginCamera(const CameraView& view) {
  ++cameras_;
  // Other clear modes leave the colour set by an earlier camera.
  if (view.clear == CameraClear::SolidColor || view.clear == CameraClear::Backdrop)
    clearColor_ = view.clearColor;
}

void NullRenderBackend::drawMesh(const DrawCall& draw) {
  ++drawCalls_;
  if (recording_) recorded_.push_back(draw);
}

void NullRenderBackend::endFrame() {
  ++frames_;
  lastDrawCalls_ = drawCalls_;
  lastCameras_ = cameras_;
  totalDrawCalls_ += drawCalls_;
  shownColor_ = clearColor_;
}

bool NullRenderBackend::readPixels(Texture& out) {
  // A negative size becomes 0 and gives an empty image, still reported as success. Channels are
  // clamped, then rounded: 0.5 becomes 128.
  out.width = std::max(width_, 0);
  out.height = std::max(height_, 0);
  uint8_t px[4];
  for (int i = 0; i < 4; ++i)
    px[i] = static_cast<uint8_t>(std::lround(std::clamp(shownColor_[i], 0.0f, 1.0f) * 255.0f));
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  for (size_t i = 0; i < out.rgba.size(); i += 4)
    std::copy(px, px + 4, out.rgba.begin() + static_cast<long>(i));
  return true;
}

}  // namespace sh
