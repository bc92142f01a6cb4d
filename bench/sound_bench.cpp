// The cost of making the game's sounds, which every start-up pays before the first screen. The
// target is well under 150 ms (wall clock, release build) for the whole set.
#include <benchmark/benchmark.h>

#include "content/audio/ball_sounds.h"
#include "content/audio/crowd_sounds.h"
#include "content/audio/menu_sounds.h"
#include "content/audio/sound_bank.h"
#include "content/audio/whistle.h"

namespace sh {
namespace {

void BM_SynthesizeAllSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::synthesizeSounds());
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// One at a time, to see which design holds the start-up back.
template <content::synth::Buffer (*Make)()>
void BM_Design(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Make());
}
BENCHMARK(BM_Design<content::audio::menuTheme>)->Name("BM_Design/menuTheme")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Design<content::audio::crowdBed>)->Name("BM_Design/crowdBed")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Design<content::audio::crowdRoar>)->Name("BM_Design/crowdRoar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Design<content::audio::applause>)->Name("BM_Design/applause")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Design<content::audio::crowdOoh>)->Name("BM_Design/crowdOoh")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Design<content::audio::postHit>)->Name("BM_Design/postHit")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sh
