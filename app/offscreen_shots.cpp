/*
 * Draws chosen frames of a windowless world into an offscreen GL context and saves them as PNG
 * files. begin must come before the frame, and capture or finish after it; drawing_ exists only in
 * between, while gl_ stays for later pictures.
 */
#include "app/offscreen_shots.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/offscreen_gl.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window_rendering.h"

namespace sh {

OffscreenShots::OffscreenShots(World& world) : world_(world) {}

// The drawing's GL objects go before the context that holds them.
OffscreenShots::~OffscreenShots() {
  drawing_.reset();
  gl_.reset();
}

bool OffscreenShots::available() {
  if (gl_) return true;
  if (!why_.empty()) return false;
  gl_ = OffscreenGl::open(world_.screen().width, world_.screen().height, why_);
  if (!gl_) {
    // A non-empty why_ is what stops available from trying to open a context again, so it must not
    // stay empty after a failure.
    if (why_.empty()) why_ = "unknown";
    Log::error("No offscreen GL for screenshots: " + why_);
    return false;
  }
  Log::info("Screenshots drawn offscreen with OpenGL ES 3.0");
  return true;
}

bool OffscreenShots::begin() {
  if (drawing_) return true;
  if (!available() || !gl_->makeCurrent()) return false;
  OffscreenGl* gl = gl_.get();
  drawing_ = makeGlRendering(world_, [gl] { return gl->size(); });
  return drawing_ != nullptr;
}

bool OffscreenShots::capture(Texture& out) {
  RenderSystem* render = world_.system<RenderSystem>();
  const bool read = drawing_ && render && render->screenshot(out);
  drawing_.reset();
  return read;
}

bool OffscreenShots::finish(const std::vector<std::string>& paths) {
  bool ok = true;
  Texture shot;
  // One read serves all the paths, and it switches drawing off even when the list is empty.
  const bool read = capture(shot);
  for (const std::string& path : paths) {
    if (!read) {
      Log::error("Screenshot not written to " + path + ": the frame was not drawn");
      ok = false;
    } else if (!writeScreenshotPng(shot, path)) {
      ok = false;
    }
  }
  return ok;
}

}  // namespace sh
