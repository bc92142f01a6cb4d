#include "app/game_app.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "app/game_runtime.h"
#include "engine/core/log.h"
#include "engine/platform/app_env.h"
#include "engine/platform/data_dir.h"
#include "services/ads/mobile_ads.h"

namespace sh {
namespace {

volatile std::sig_atomic_t gInterrupted = 0;
void onSignal(int) {
  gInterrupted = 1;
}

}  // namespace

int runGame(const AppOptions& options) {
  if (!options.logFile.empty()) Log::openFile(options.logFile);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  AppEnv::configure(resolveDataDir(options.dataDir));

  GameRuntime runtime(options);
  World& world = runtime.world();
  const float frameSeconds = 1.0f / 60.0f;
  if (!options.headless)
    Log::info("The window comes with the screens; running headless in real time (Ctrl-C quits).");
  runtime.start();

  long long frame = 0;
  auto next = std::chrono::steady_clock::now();
  while (!AppEnv::quitRequested() && !gInterrupted && (options.frames < 0 || frame < options.frames)) {
    MobileAds::poll();
    world.frame(frameSeconds);
    ++frame;
    if (!options.headless) {
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  AppEnv::shutdown();
  Log::closeFile();
  return AppEnv::exitCode();
}

}  // namespace sh
