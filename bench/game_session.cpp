/*
 * Boots the game headless in a scratch folder under the system's temporary directory and steps it
 * at a fixed 1/60 s, so a bench decides when each frame runs. Construction ends on the main menu,
 * and enter() loads a scene from there.
 */
#include "bench/game_session.h"

#include "engine/core/log.h"
#include "engine/platform/app_env.h"
#include "game/game_state/pause_manager_persistent.h"
#include "services/consent/consent_store.h"

namespace sh::bench {

GameSession::GameSession(int width, int height)
    : dir_(std::filesystem::temp_directory_path() / "safe_hands_bench") {
  Log::setStderr(false);
  std::filesystem::create_directories(dir_);
  AppEnv::configure(dir_.string());
  AppEnv::prefs().setInt(ConsentStore::kTermsAcceptedKey, 1);  // no terms dialog before the menu
  AppOptions options;
  options.headless = true;
  options.seed = 5;
  options.windowWidth = width;
  options.windowHeight = height;
  runtime_ = std::make_unique<GameRuntime>(options);
  runtime_->start();
  frames(2);
}

GameSession::~GameSession() {
  // The game goes first, then the environment it was started in, and the folder last.
  runtime_.reset();
  AppEnv::shutdown();
  std::filesystem::remove_all(dir_);
}

void GameSession::frames(int n) {
  for (int i = 0; i < n; ++i) world().frame(1.0f / 60.0f);
}

void GameSession::enter(const std::string& scene) {
  auto* m = world().findObjectOfType<PauseManagerPersistent>();
  m->tutorialShown = true;
  m->myTeamIndex = 2;
  world().loadScene(scene);
  frames(1);
}

}  // namespace sh::bench
