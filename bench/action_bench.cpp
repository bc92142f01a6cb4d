// Costs of the match scene: a frame of a penalty in play (physics, eleven animated players, the UI)
// and the load of "Action" that every penalty makes, with the heap allocations of each.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "bench/alloc_counter.h"
#include "bench/game_session.h"
#include "engine/platform/atomic_file.h"

namespace sh::bench {
namespace {

void BM_ActionFrame(benchmark::State& state) {
  GameSession game;
  game.enter("Action");
  game.frames(60);  // the background players are out, the run-up is near
  for (auto _ : state) game.world().frame(1.0f / 60.0f);
}
BENCHMARK(BM_ActionFrame);

// The run-up of the first penalty, a stretch where nothing is loaded, spawned or logged (the aim
// point shows, with a log line, once the taker is halfway, some 170 frames in): every frame of it
// should cost the same and allocate nothing.
constexpr int kSteadyFrames = 100;

void BM_PenaltySteadyFrame(benchmark::State& state) {
  GameSession game;
  game.enter("Action");
  game.frames(60);
  AllocationScope allocations;
  for (auto _ : state) game.world().frame(1.0f / 60.0f);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PenaltySteadyFrame)->Iterations(kSteadyFrames)->Unit(benchmark::kMicrosecond);

void BM_ActionSceneLoad(benchmark::State& state) {
  GameSession game;
  game.enter("Action");
  // Syncs to disk that the frame thread waits for; the preference writer's own thread is not counted.
  std::atomic<int> frameThreadSyncs{0};
  const std::thread::id frameThread = std::this_thread::get_id();
  setWriteFault([&](WriteStep step, const std::string&) {
    const bool sync = step == WriteStep::Sync || step == WriteStep::SyncDirectory;
    if (sync && std::this_thread::get_id() == frameThread) ++frameThreadSyncs;
    return 0;
  });
  for (auto _ : state) {
    game.world().loadScene("Action");
    game.world().flushPending();
  }
  setWriteFault(nullptr);
  state.counters["frame_thread_fsyncs"] = frameThreadSyncs.load();
}
BENCHMARK(BM_ActionSceneLoad)->Unit(benchmark::kMillisecond);

// The reload as a penalty makes it: the preferences have not changed, so nothing is written (the
// count of file writes started, on any thread, shows it).
void BM_ActionReload(benchmark::State& state) {
  GameSession game;
  game.enter("Action");
  game.world().loadScene("Action");
  game.world().flushPending();
  std::atomic<int> writes{0};
  setWriteFault([&](WriteStep step, const std::string&) {
    if (step == WriteStep::Open) ++writes;
    return 0;
  });
  AllocationScope allocations;
  for (auto _ : state) {
    game.world().loadScene("Action");
    game.world().flushPending();
  }
  setWriteFault(nullptr);
  const auto reloads = static_cast<double>(state.iterations());
  state.counters["allocs_per_reload"] = static_cast<double>(allocations.count()) / reloads;
  state.counters["file_writes"] = writes.load();
}
BENCHMARK(BM_ActionReload)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sh::bench
