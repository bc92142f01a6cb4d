#include "app/game_loop.h"

#include <cmath>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "app/audio_output.h"
#include "app/offscreen_shots.h"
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

GameLoop::GameLoop(const AppOptions& options) : options_(options) {}

GameLoop::~GameLoop() = default;

std::optional<int> GameLoop::start() {
  if (!options_.logFile.empty()) Log::openFile(options_.logFile);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  AppEnv::configure(resolveDataDir(options_.dataDir));
  if (auto mode = AdService::modeNamed(options_.ads)) AdService::setMode(*mode);
  if (!options_.script.empty()) {
    std::string why;
    script_ = FrameScript::load(options_.script, why);
    if (!script_) {
      Log::error("--script: " + why);
      Log::closeFile();
      return 2;
    }
  }

  runtime_ = std::make_unique<GameRuntime>(options_);
  World& world = runtime_->world();
  if (!options_.headless) {
    window_ = SdlWindow::open("Safe Hands", options_.windowWidth, options_.windowHeight);
    if (!window_) Log::error("Running without a window, in real time (Ctrl-C quits).");
  }
  // Links from the dialogs go to the desktop's browser; headless runs never start one.
  setWebLinksOpen(window_ != nullptr);
  // Made after the window and destroyed before it, while its GL context still exists.
  if (window_) drawing_ = makeWindowRendering(world, *window_);
  // Headless, only the frames to be kept are drawn, offscreen.
  if (!window_) offscreen_ = std::make_unique<OffscreenShots>(world);
  runtime_->start();

  // A headless run that sounds keeps to the clock, or its sounds would pile up in a burst.
  realTime_ = !options_.headless || usesMixer(options_);
  // A 60 Hz screen with vsync paces the frames itself; sleeping as well would now and then miss a
  // refresh. Faster screens keep 60 updates a second, each shown on the next refresh.
  paced_ = window_ && window_->vsync() && std::abs(window_->refreshRate() - 60) <= 1;
  next_ = std::chrono::steady_clock::now();
  last_ = next_ - std::chrono::microseconds(16667);
  return std::nullopt;
}

bool GameLoop::running() const {
  return !AppEnv::quitRequested() && !gInterrupted && (options_.frames < 0 || frame_ < options_.frames);
}

bool GameLoop::step() {
  if (!running()) return false;
  World& world = runtime_->world();
  frameStart_ = std::chrono::steady_clock::now();
  MobileAds::poll();
  if (window_) window_->pumpEvents(world);
  float dt = 1.0f / 60.0f;
  if (!options_.headless && !options_.fixedStep) {
    // A real clock: a slow frame must not slow the game down.
    auto now = std::chrono::steady_clock::now();
    dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
  }
  std::vector<std::string> shots;
  if (script_) {
    script_->beforeFrame(world);
    shots = script_->shotsDue();
  }
  if (!options_.screenshot.empty() && frame_ + 1 == options_.frames) shots.push_back(options_.screenshot);
  if (!shots.empty() && offscreen_) offscreen_->begin();
  world.frame(dt);
  // Read back before present(): after the swap the frame's pixels are gone.
  if (offscreen_ && !shots.empty())
    offscreen_->finish(shots);
  else
    for (const std::string& path : shots) writeScreenshot(world, path);
  if (window_) window_->present();
  ++frame_;
  if (script_ && script_->quitDue()) return false;
  return running();
}

void GameLoop::pace() {
  if (!realTime_) return;
  // Never try to catch up after a slow frame: that would run frames in a burst.
  const auto now = std::chrono::steady_clock::now();
  next_ = std::max(next_ + std::chrono::microseconds(16667), now);
  // A swap that came back at once did not wait for the screen (some drivers ignore vsync).
  const bool waited = paced_ && now - frameStart_ >= std::chrono::milliseconds(12);
  if (!waited) std::this_thread::sleep_until(next_);
}

int GameLoop::finish() {
  AppEnv::shutdown();
  Log::closeFile();
  return AppEnv::exitCode();
}

}  // namespace sh
