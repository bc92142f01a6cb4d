// Frames of the menus once they have settled: they should allocate nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.h"
#include "bench/game_session.h"

namespace sh::bench {
namespace {

void menuFrames(benchmark::State& state, const std::string& scene) {
  GameSession game;
  game.enter(scene);
  game.frames(120);  // past the fly-ins and the first tweens
  AllocationScope allocations;
  for (auto _ : state) game.world().frame(1.0f / 60.0f);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
}

void BM_MainMenuFrame(benchmark::State& state) {
  menuFrames(state, "Main Menu");
}
BENCHMARK(BM_MainMenuFrame)->Iterations(120)->Unit(benchmark::kMicrosecond);

void BM_TeamSelectionFrame(benchmark::State& state) {
  menuFrames(state, "Team Selection");
}
BENCHMARK(BM_TeamSelectionFrame)->Iterations(120)->Unit(benchmark::kMicrosecond);

void BM_MatchIntroFrame(benchmark::State& state) {
  menuFrames(state, "Match Intro");
}
BENCHMARK(BM_MatchIntroFrame)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sh::bench
