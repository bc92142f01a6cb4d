#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/game_runtime.h"
#include "engine/platform/app_env.h"
#include "engine/ui/rect_transform.h"
#include "game/game_state/pause_manager_persistent.h"
#include "scenes/scene_list.h"
#include "services/consent/consent_store.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// The whole game in a headless world, with its data directory in a scratch folder.
class GameTest : public ::testing::Test {
 protected:
  GameTest() { Log::setStderr(false); }
  ~GameTest() override { Log::setStderr(true); }

  /// Starts (or restarts) the game on the same data directory (options.dataDir, else the scratch
  /// folder); the previous run is shut down first. Unless `termsAccepted` is cleared, the terms count
  /// as accepted before the start, so the start-up scene leads straight on to "Main Menu".
  void boot(AppOptions options = {}) {
    shutdown();
    AppEnv::configure(options.dataDir.empty() ? dir.path() : options.dataDir);
    if (termsAccepted) AppEnv::prefs().setInt(ConsentStore::kTermsAcceptedKey, 1);
    options.headless = true;
    if (!options.seed) options.seed = 1234;
    runtime = std::make_unique<GameRuntime>(options);
    loop = std::make_unique<HeadlessLoop>(runtime->world());
    runtime->start();
    loop->runFrames(2);  // the start-up scene leads on to "Main Menu" (or shows the terms)
  }
  void shutdown() {
    if (!runtime) return;
    AppEnv::shutdown();
    loop.reset();
    runtime.reset();
    AppEnv::flushToDisk();  // whatever the runtime saved on its way out is on disk before a test looks
  }
  void TearDown() override { shutdown(); }

  World& world() { return runtime->world(); }
  PauseManagerPersistent& manager() { return *PauseManagerPersistent::Instance(); }
  std::string scene() { return world().activeScene().name; }
  /// Taps the named UI object at its screen centre, as a player would, and lets the frame end.
  bool tapUi(const char* name) {
    GameObject* o = world().find(name);
    RectTransform* rt = o ? o->getComponent<RectTransform>() : nullptr;
    if (!rt) return false;
    loop->tap(screenCentre(*rt));
    loop->runFrames(1);
    return true;
  }
  /// Lets the main menu's fly-in arrive; it brings on the play and shop buttons.
  bool finishFlyIn() {
    return loop->runUntil([&] { return shown("PlayButton"); }, 600);
  }
  bool shown(const char* name) {
    GameObject* o = world().find(name);
    return o && o->activeInHierarchy();
  }
  void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  bool termsAccepted = true;
  TempDir dir;
  LogCapture log;
  std::unique_ptr<GameRuntime> runtime;
  std::unique_ptr<HeadlessLoop> loop;
};

}  // namespace sh::test
