#pragma once
#include <glm/vec2.hpp>

#include "engine/core/world.h"

namespace sh {

// Runs real frames without a window: a fixed frame time, a virtual screen and injected pointer
// input. Tests, benchmarks and soak runs drive the game through it.
class HeadlessLoop {
 public:
  explicit HeadlessLoop(World& world, float frameSeconds = 1.0f / 60.0f);

  void setScreen(int width, int height);
  void runFrames(long long count);
  /// Runs frames until at least `seconds` of frame time have passed.
  void simulate(double seconds);
  /// Runs frames until `done()` holds or `maxFrames` have run; returns whether it held.
  template <class F>
  bool runUntil(F&& done, long long maxFrames) {
    for (long long i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world_.frame(frameSeconds_);
    }
    return done();
  }

  // Pointer input at screen points (pixels from the bottom-left); delivered with the next frame.
  void press(glm::vec2 at) { world_.input().pointerDown(at); }
  void move(glm::vec2 to) { world_.input().pointerMove(to); }
  void release(glm::vec2 at) { world_.input().pointerUp(at); }
  /// Press, one frame, release, one frame: a tap as a player makes it.
  void tap(glm::vec2 at);

  float frameSeconds() const { return frameSeconds_; }

 private:
  World& world_;
  float frameSeconds_;
};

}  // namespace sh
