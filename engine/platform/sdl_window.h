#pragma once
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace sh {

// A desktop or phone window: turns the platform's events into the world's input, screen size,
// focus and background events, and the window's close button into a quit request.
class SdlWindow {
 public:
  /// Returns null (and logs why) when no window can be opened, for example without a display.
  static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height);
  ~SdlWindow();

  /// Delivers pending events to `world`; call once before each frame.
  void pumpEvents(World& world);
  /// Shows the frame. Drawing of the scenes is not wired yet: the window shows the pitch colour.
  void present();

 private:
  SdlWindow() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sh
