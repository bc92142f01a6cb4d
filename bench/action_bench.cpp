// Costs of the match scene: a frame of a penalty in play (physics, eleven animated players, the UI)
// and the load of "Action" that every penalty makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "app/game_runtime.h"
#include "engine/core/log.h"
#include "engine/platform/app_env.h"
#include "engine/platform/atomic_file.h"
#include "game/game_state/pause_manager_persistent.h"
#include "services/consent/consent_store.h"

namespace sh {
namespace {

// The game booted headless in a scratch data folder and taken straight to the first penalty.
class Match {
 public:
  Match() : dir_(std::filesystem::temp_directory_path() / "safe_hands_action_bench") {
    Log::setStderr(false);
    std::filesystem::create_directories(dir_);
    AppEnv::configure(dir_.string());
    AppEnv::prefs().setInt(ConsentStore::kTermsAcceptedKey, 1);  // no terms dialog before the menu
    AppOptions options;
    options.headless = true;
    options.seed = 5;
    runtime_ = std::make_unique<GameRuntime>(options);
    runtime_->start();
    frames(2);  // on to the main menu, which brings the manager
    auto* m = world().findObjectOfType<PauseManagerPersistent>();
    m->tutorialShown = true;
    m->myTeamIndex = 2;
    world().loadScene("Action");
    frames(1);
  }
  ~Match() {
    runtime_.reset();
    AppEnv::shutdown();
    std::filesystem::remove_all(dir_);
  }
  World& world() { return runtime_->world(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world().frame(1.0f / 60.0f);
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<GameRuntime> runtime_;
};

void BM_ActionFrame(benchmark::State& state) {
  Match match;
  match.frames(60);  // the background players are out, the run-up is near
  for (auto _ : state) match.world().frame(1.0f / 60.0f);
}
BENCHMARK(BM_ActionFrame);

void BM_ActionSceneLoad(benchmark::State& state) {
  Match match;
  // Syncs to disk that the frame thread waits for; the preference writer's own thread is not counted.
  std::atomic<int> frameThreadSyncs{0};
  const std::thread::id frameThread = std::this_thread::get_id();
  setWriteFault([&](WriteStep step, const std::string&) {
    const bool sync = step == WriteStep::Sync || step == WriteStep::SyncDirectory;
    if (sync && std::this_thread::get_id() == frameThread) ++frameThreadSyncs;
    return 0;
  });
  for (auto _ : state) {
    match.world().loadScene("Action");
    match.world().flushPending();
  }
  setWriteFault(nullptr);
  state.counters["frame_thread_fsyncs"] = frameThreadSyncs.load();
}
BENCHMARK(BM_ActionSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sh
