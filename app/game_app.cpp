#include "app/game_app.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/audio_output.h"
#include "app/frame_script.h"
#include "app/game_runtime.h"
#include "app/offscreen_shots.h"
#include "app/soak.h"
#include "engine/core/log.h"
#include "engine/platform/app_env.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/sdl_window.h"
#include "engine/platform/web_links.h"
#include "engine/platform/window_rendering.h"
#include "engine/render/render_system.h"
#include "services/ads/ad_service.h"
#include "services/ads/mobile_ads.h"

namespace sh {
namespace {

volatile std::sig_atomic_t gInterrupted = 0;
void onSignal(int) {
  gInterrupted = 1;
}

void writeScreenshot(World& world, const std::string& path) {
  Texture shot;
  RenderSystem* render = world.system<RenderSystem>();
  if (render && render->screenshot(shot))
    writeScreenshotPng(shot, path);
  else
    Log::error("Screenshot not written to " + path + ": the frame cannot be read back");
}

}  // namespace

int runGame(const AppOptions& options) {
  if (options.soak > 0) return runSoak(options);
  if (!options.logFile.empty()) Log::openFile(options.logFile);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  AppEnv::configure(resolveDataDir(options.dataDir));
  if (auto mode = AdService::modeNamed(options.ads)) AdService::setMode(*mode);
  std::optional<FrameScript> script;
  if (!options.script.empty()) {
    std::string why;
    script = FrameScript::load(options.script, why);
    if (!script) {
      Log::error("--script: " + why);
      Log::closeFile();
      return 2;
    }
  }

  GameRuntime runtime(options);
  World& world = runtime.world();
  const float frameSeconds = 1.0f / 60.0f;
  std::unique_ptr<SdlWindow> window;
  if (!options.headless) {
    window = SdlWindow::open("Safe Hands", options.windowWidth, options.windowHeight);
    if (!window) Log::error("Running without a window, in real time (Ctrl-C quits).");
  }
  // Links from the dialogs go to the desktop's browser; headless runs never start one.
  setWebLinksOpen(window != nullptr);
  // Made after the window and destroyed before it, while its GL context still exists.
  std::unique_ptr<WindowRendering> drawing;
  if (window) drawing = makeWindowRendering(world, *window);
  // Headless, only the frames to be kept are drawn, offscreen.
  std::unique_ptr<OffscreenShots> offscreen;
  if (!window) offscreen = std::make_unique<OffscreenShots>(world);
  runtime.start();

  // A headless run that sounds keeps to the clock, or its sounds would pile up in a burst.
  const bool realTime = !options.headless || usesMixer(options);
  // A 60 Hz screen with vsync paces the frames itself; sleeping as well would now and then miss a
  // refresh. Faster screens keep 60 updates a second, each shown on the next refresh.
  const bool paced = window && window->vsync() && std::abs(window->refreshRate() - 60) <= 1;
  long long frame = 0;
  auto next = std::chrono::steady_clock::now();
  auto last = next - std::chrono::microseconds(16667);
  while (!AppEnv::quitRequested() && !gInterrupted && (options.frames < 0 || frame < options.frames)) {
    const auto frameStart = std::chrono::steady_clock::now();
    MobileAds::poll();
    if (window) window->pumpEvents(world);
    float dt = frameSeconds;
    if (!options.headless) {
      // A real clock: a slow frame must not slow the game down.
      auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    std::vector<std::string> shots;
    if (script) {
      script->beforeFrame(world);
      shots = script->shotsDue();
    }
    if (!options.screenshot.empty() && frame + 1 == options.frames) shots.push_back(options.screenshot);
    if (!shots.empty() && offscreen) offscreen->begin();
    world.frame(dt);
    // Read back before present(): after the swap the frame's pixels are gone.
    if (offscreen && !shots.empty())
      offscreen->finish(shots);
    else
      for (const std::string& path : shots) writeScreenshot(world, path);
    if (window) window->present();
    ++frame;
    if (script && script->quitDue()) break;
    if (realTime) {
      // Never try to catch up after a slow frame: that would run frames in a burst.
      const auto now = std::chrono::steady_clock::now();
      next = std::max(next + std::chrono::microseconds(16667), now);
      // A swap that came back at once did not wait for the screen (some drivers ignore vsync).
      const bool waited = paced && now - frameStart >= std::chrono::milliseconds(12);
      if (!waited) std::this_thread::sleep_until(next);
    }
  }
  AppEnv::shutdown();
  Log::closeFile();
  return AppEnv::exitCode();
}

}  // namespace sh
