// Frame and scene-load costs of the engine core, so later work can be held to them.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sh {
namespace {

class Spinner : public Component {
 public:
  void update() override { transform().rotate({0.0f, 90.0f * world().time().deltaTime, 0.0f}); }
};

class Waiter : public Component {
 public:
  void start() override { startRoutine(loop()); }
  Routine loop() {
    for (;;) co_await wait::seconds(0.2);
  }
};

void buildObjects(World& w, int count) {
  GameObject* parent = nullptr;
  for (int i = 0; i < count; ++i) {
    GameObject& o = w.createObject("object " + std::to_string(i), i % 4 == 0 ? nullptr : parent);
    o.addComponent<Spinner>();
    if (i % 10 == 0) o.addComponent<Waiter>();
    if (i % 4 == 0) parent = &o;
  }
}

void BM_FrameOf200Objects(benchmark::State& state) {
  Log::setStderr(false);
  World world;
  buildObjects(world, 200);
  world.frame(1.0f / 60.0f);
  for (auto _ : state) world.frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameOf200Objects);

void BM_LoadSceneOf200Objects(benchmark::State& state) {
  Log::setStderr(false);
  World world;
  world.registerScene("A", [](World& w) { buildObjects(w, 200); });
  world.registerScene("B", [](World& w) { buildObjects(w, 200); });
  int next = 0;
  for (auto _ : state) {
    world.loadScene(next);
    world.flushPending();
    next = 1 - next;
  }
}
BENCHMARK(BM_LoadSceneOf200Objects);

}  // namespace
}  // namespace sh
