#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/backends/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/backends/gl_ui_painter.h"

namespace sh {

// The GL backends that draw a world into the current context's default framebuffer (a window's,
// or an offscreen pbuffer): while it lives, the world's RenderSystem draws through GL and the
// canvases are painted over the scene. Destroy it before the context (its GL objects belong to
// it) and before the RenderSystem it switched.
//
// Header-only on purpose: the platform library does not link the render and UI libraries; the
// app that includes this does.
class WindowRendering {
 public:
  using SizeSource = std::function<glm::ivec2()>;

  WindowRendering(World& world, RenderSystem& render, SizeSource size)
      : world_(world), render_(render), previous_(&render.backend()), backend_(size), painter_(world, size) {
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

  const GlRenderBackend& backend() const { return backend_; }
  const GlUiPainter& painter() const { return painter_; }

 private:
  World& world_;
  RenderSystem& render_;
  RenderBackend* previous_;
  GlRenderBackend backend_;
  GlUiPainter painter_;
};

/// Null (with the reason logged) when the world has no RenderSystem.
inline std::unique_ptr<WindowRendering> makeGlRendering(World& world, WindowRendering::SizeSource size) {
  RenderSystem* render = world.system<RenderSystem>();
  if (!render) {
    Log::error("Nothing is drawn: no RenderSystem is registered");
    return nullptr;
  }
  return std::make_unique<WindowRendering>(world, *render, std::move(size));
}

/// Null (with the reason logged) when the window has no GL context or the world no RenderSystem;
/// the game then runs on undrawn.
inline std::unique_ptr<WindowRendering> makeWindowRendering(World& world, SdlWindow& window) {
  if (!window.hasGl()) return nullptr;  // the window has said why
  return makeGlRendering(world, [&window] { return window.drawableSize(); });
}

}  // namespace sh
