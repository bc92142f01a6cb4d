/*
 * Steps the world by one fixed frame time, so the time a run covers depends on its frame count and
 * not on the clock.
 */
#include "engine/platform/headless_loop.h"

namespace sh {

HeadlessLoop::HeadlessLoop(World& world, float frameSeconds) : world_(world), frameSeconds_(frameSeconds) {}

void HeadlessLoop::setScreen(int width, int height) {
  world_.screen().width = width;
  world_.screen().height = height;
}

void HeadlessLoop::runFrames(long long count) {
  for (long long i = 0; i < count; ++i) world_.frame(frameSeconds_);
}

void HeadlessLoop::simulate(double seconds) {
  // Rounds a part frame up: 0.04 s at 1/60 is 2.4 frames, 3.399 after the addition, so 3 run.
  // Adding 0.999 and not 1 keeps an exact count from gaining a frame.
  long long frames = static_cast<long long>(seconds / frameSeconds_ + 0.999);
  runFrames(frames);
}

void HeadlessLoop::tap(glm::vec2 at) {
  press(at);
  // Without a frame in between, press and release would both be delivered with the same frame.
  world_.frame(frameSeconds_);
  release(at);
  world_.frame(frameSeconds_);
}

}  // namespace sh
