// The headless penalty frame of BM_PenaltySteadyFrame, timed by a few lines instead of Google
// Benchmark so that the same program builds for the desktop and for the browser, where the two are
// compared (tools/web_bench.sh). Prints one line: the microseconds of a frame, min/median/max over
// the repetitions, each the mean of a run-up stretch of frames, after two untimed ones.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/game_session.h"

int main() {
  constexpr int kRepetitions = 15;
  constexpr int kFrames = 100;  // the steady stretch of the run-up, as in BM_PenaltySteadyFrame
  // Untimed first: a browser runs new WebAssembly from a quick first compile and swaps in the
  // optimised code only once it has run hot, which a steady frame has long done in a game.
  constexpr int kWarmUps = 2;
  std::vector<double> perFrame;
  for (int r = -kWarmUps; r < kRepetitions; ++r) {
    sh::bench::GameSession game;
    game.enter("Action");
    game.frames(60);
    const auto start = std::chrono::steady_clock::now();
    game.frames(kFrames);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    if (r >= 0) perFrame.push_back(spent.count() / kFrames);
  }
  std::sort(perFrame.begin(), perFrame.end());
  std::printf("penalty_frame_us min %.1f median %.1f max %.1f (%d x %d frames)\n", perFrame.front(),
              perFrame[perFrame.size() / 2], perFrame.back(), kRepetitions, kFrames);
  return 0;
}
