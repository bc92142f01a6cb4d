#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace sh {

// A desktop or phone window: turns the platform's events into the world's input, screen size,
// focus and background events, and the window's close button into a quit request.
//
// The window carries an OpenGL ES 3.0 context (a desktop GL 3.3 core one where ES is missing),
// current on the thread that opened it, for the GL render and UI backends to draw with.
class SdlWindow {
 public:
  /// Returns null (and logs why) when no window can be opened, for example without a display.
  static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Delivers pending events to `world`; call once before each frame.
  void pumpEvents(World& world);
  /// Shows the frame drawn since the last call. Without a GL context it shows the pitch colour.
  void present();

  /// Whether a GL context came with the window.
  bool hasGl() const;
  /// The context is OpenGL ES (else desktop GL core).
  bool glIsEs() const;
  /// Presenting waits for the screen's refresh.
  bool vsync() const;
  /// The screen's refresh rate in Hz, 0 when unknown.
  int refreshRate() const;
  /// The drawing surface in pixels: larger than the window size on high-DPI screens.
  glm::ivec2 drawableSize() const;

 private:
  SdlWindow() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sh
