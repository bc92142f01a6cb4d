#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "app/app_options.h"
#include "app/frame_script.h"
#include "app/game_runtime.h"

namespace sh {

class SdlWindow;
class WindowRendering;
class OffscreenShots;

// One run of the game split into its start, its frames and its end, so that either a loop of our own
// or the browser's frame callback can drive it.
class GameLoop {
 public:
  explicit GameLoop(const AppOptions& options);
  ~GameLoop();
  GameLoop(const GameLoop&) = delete;
  GameLoop& operator=(const GameLoop&) = delete;

  /// Sets up the platform and loads the first scene; an exit code when the run cannot start.
  std::optional<int> start();
  /// One frame; false once the run is over (quit, interrupted, --frames reached, script quit).
  bool step();
  /// Keeps to 60 frames a second where nothing else paces the loop (not in the browser).
  void pace();
  /// Writes what is unsaved and closes the log; the exit code.
  int finish();

 private:
  bool running() const;

  const AppOptions& options_;
  // Declared in the order they are made: destroyed in reverse, the GL objects before their context.
  std::optional<FrameScript> script_;
  std::unique_ptr<GameRuntime> runtime_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<WindowRendering> drawing_;
  std::unique_ptr<OffscreenShots> offscreen_;
  bool realTime_ = false;
  bool paced_ = false;
  long long frame_ = 0;
  std::chrono::steady_clock::time_point next_;
  std::chrono::steady_clock::time_point last_;
  std::chrono::steady_clock::time_point frameStart_;
};

}  // namespace sh
