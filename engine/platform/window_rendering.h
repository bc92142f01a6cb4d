#pragma once
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/backends/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/backends/gl_ui_painter.h"

namespace sh {

// The GL backends that draw a world into a window: while it lives, the world's RenderSystem draws
// through GL and the canvases are painted over the scene. Destroy it before the window (its GL
// objects belong to the window's context) and before the RenderSystem it switched.
//
// Header-only on purpose: the platform library does not link the render and UI libraries; the
// app that includes this does.
class WindowRendering {
 public:
  WindowRendering(World& world, RenderSystem& render, SdlWindow& window)
      : world_(world),
        render_(render),
        previous_(&render.backend()),
        backend_([&window] { return window.drawableSize(); }),
        painter_(world, [&window] { return window.drawableSize(); }) {
    render_.setBackend(backend_);
    // After the RenderSystem, which is already registered, so the UI comes out on top.
    world_.addSystem(painter_);
  }
  ~WindowRendering() {
    world_.removeSystem(painter_);
    render_.setBackend(*previous_);
  }
  WindowRendering(const WindowRendering&) = delete;
  WindowRendering& operator=(const WindowRendering&) = delete;

 private:
  World& world_;
  RenderSystem& render_;
  RenderBackend* previous_;
  GlRenderBackend backend_;
  GlUiPainter painter_;
};

/// Null (with the reason logged) when the window has no GL context or the world no RenderSystem;
/// the game then runs on undrawn.
inline std::unique_ptr<WindowRendering> makeWindowRendering(World& world, SdlWindow& window) {
  if (!window.hasGl()) return nullptr;  // the window has said why
  RenderSystem* render = world.system<RenderSystem>();
  if (!render) {
    Log::error("The window draws nothing: no RenderSystem is registered");
    return nullptr;
  }
  return std::make_unique<WindowRendering>(world, *render, window);
}

}  // namespace sh
