// The GPU side of a match: a fixed stretch of "Action" (run-up, shot, goal, the next penalty's load)
// drawn offscreen with the game's GL backend and 4x MSAA as a window asks for it, each frame timed
// up to the end of its drawing. Frame times are given as multiples of an empty frame (clear and
// swap) of the same size timed in the same run, so that the figures travel between machines.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "bench/game_session.h"
#include "engine/platform/offscreen_gl.h"
#include "engine/platform/window_rendering.h"

namespace sh::bench {
namespace {

constexpr int kSamples = 4;  // what the window asks for
constexpr int kWarmUp = 30;  // the first frames upload every mesh and texture
constexpr float kDt = 1.0f / 60.0f;

struct Figures {
  double emptyMean = 0, emptyP99 = 0, mean = 0, p99 = 0, submitCpu = 0, cpuRatio = 0;
  double colourDraws = 0, shadowDraws = 0, uiDraws = 0;
  int colourDrawsMax = 0, shadowDrawsMax = 0, uiDrawsMax = 0;
};

double mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

double p99(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

double cpuUs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

template <class F>
double timed(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

bool measure(int width, int height, int frames, Figures& out) {
  GameSession game(width, height);
  std::string why;
  const char* samples = std::getenv("SH_BENCH_SAMPLES");
  auto gl = OffscreenGl::open(width, height, why, samples ? std::atoi(samples) : kSamples);
  if (!gl) {
    std::fprintf(stderr, "no offscreen GL at %dx%d: %s\n", width, height, why.c_str());
    return false;
  }
  auto drawing = makeGlRendering(game.world(), [&gl] { return gl->size(); });
  if (!drawing) return false;
  game.enter("Action");
  World& world = game.world();
  for (int i = 0; i < kWarmUp; ++i) {
    world.frame(kDt);
    gl->finishFrame();
  }

  std::vector<double> empty, match;
  empty.reserve(static_cast<size_t>(frames));
  match.reserve(static_cast<size_t>(frames));
  // Each match frame is followed by an empty one, so that both see the same load on a shared
  // machine.
  long colour = 0, shadow = 0, ui = 0;
  // CPU of the calling thread while it submits, and of the whole process (rasterizer threads too)
  // per match frame and per empty frame: a measure of the work that a loaded machine moves less.
  double submitCpu = 0, matchCpu = 0, emptyCpu = 0;
  for (int i = 0; i < frames; ++i) {
    const double matchStart = cpuUs(CLOCK_PROCESS_CPUTIME_ID);
    match.push_back(timed([&] {
      // The calling thread's own work (the game, and the driver's vertex stage on a software
      // rasterizer), which no rasterizer thread can share.
      const double before = cpuUs(CLOCK_THREAD_CPUTIME_ID);
      world.frame(kDt);
      submitCpu += cpuUs(CLOCK_THREAD_CPUTIME_ID) - before;
      gl->finishFrame();
    }));
    matchCpu += cpuUs(CLOCK_PROCESS_CPUTIME_ID) - matchStart;
    const int c = drawing->backend().lastDrawCalls(), s = drawing->backend().lastShadowDrawCalls();
    const int u = drawing->painter().lastDrawCalls();
    colour += c;
    shadow += s;
    ui += u;
    out.uiDrawsMax = std::max(out.uiDrawsMax, u);
    out.colourDrawsMax = std::max(out.colourDrawsMax, c);
    out.shadowDrawsMax = std::max(out.shadowDrawsMax, s);
    const double emptyStart = cpuUs(CLOCK_PROCESS_CPUTIME_ID);
    empty.push_back(timed([&] {
      gl->clearFrame();
      gl->finishFrame();
    }));
    emptyCpu += cpuUs(CLOCK_PROCESS_CPUTIME_ID) - emptyStart;
  }
  out.submitCpu = submitCpu / frames;
  out.cpuRatio = emptyCpu > 0 ? matchCpu / emptyCpu : 0;
  out.emptyMean = mean(empty);
  out.emptyP99 = p99(empty);
  out.mean = mean(match);
  out.p99 = p99(match);
  out.colourDraws = static_cast<double>(colour) / frames;
  out.shadowDraws = static_cast<double>(shadow) / frames;
  out.uiDraws = static_cast<double>(ui) / frames;
  drawing.reset();  // its GL objects go before the context
  return true;
}

}  // namespace
}  // namespace sh::bench

int main(int argc, char** argv) {
  // The same number of rasterizer threads for every frame and every run, whatever the machine.
  setenv("LP_NUM_THREADS", "4", 0);
  const int frames = argc > 1 ? std::max(std::atoi(argv[1]), 10) : 600;
  std::printf("%d frames of \"Action\" per size, LP_NUM_THREADS=%s, %dx MSAA asked for\n", frames,
              std::getenv("LP_NUM_THREADS"), sh::bench::kSamples);
  // "submit cpu": the calling thread's CPU per frame; "cpu/empty": the whole process's CPU per
  // match frame over that per empty frame.
  std::printf("%-9s %9s %9s %9s %10s %9s %10s %9s  %-15s %-15s %-15s\n", "size", "empty us", "frame us",
              "p99 us", "mean/empty", "p99/empty", "submit cpu", "cpu/empty", "scene draws", "UI draws",
              "shadow draws");
  bool ok = true;
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    sh::bench::Figures f;
    if (!sh::bench::measure(w, h, frames, f)) {
      ok = false;
      continue;
    }
    char size[16];
    std::snprintf(size, sizeof size, "%dx%d", w, h);
    // Draw calls: the mean per frame, and the most in one frame. The colour pass is the scene's
    // draws and the UI's.
    std::printf(
        "%-9s %9.0f %9.0f %9.0f %10.2f %9.2f %10.0f %9.2f  %5.1f (max %3d) %5.1f (max %3d) %5.1f (max %3d)\n",
        size, f.emptyMean, f.mean, f.p99, f.mean / f.emptyMean, f.p99 / f.emptyMean, f.submitCpu, f.cpuRatio,
        f.colourDraws, f.colourDrawsMax, f.uiDraws, f.uiDrawsMax, f.shadowDraws, f.shadowDrawsMax);
  }
  return ok ? 0 : 1;
}
