// Frame and scene-load costs of the engine core, so later work can be held to them.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/backends/null_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"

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

// Turns and reads back where it now points, as a steering script does.
class Steerer : public Component {
 public:
  void update() override {
    transform().rotate({0.0f, 90.0f * world().time().deltaTime, 0.0f});
    aim = transform().position() + transform().forward();
  }
  glm::vec3 aim{0.0f};
};

// The same 64 moving, drawn objects at the bottom of hierarchies `state.range(0)` levels deep (eight
// chains of still parents, eight objects under each): the frame should not care how deep they sit.
void BM_FrameAtDepth(benchmark::State& state) {
  Log::setStderr(false);
  const int depth = static_cast<int>(state.range(0));
  World world;
  NullRenderBackend backend;
  RenderSystem render(world, backend);
  world.addSystem(render);
  GameObject& eye = world.createObject("Camera");
  eye.addComponent<Camera>();
  eye.transform().localPosition = {0.0f, 0.0f, -30.0f};
  auto mesh = Mesh::box();
  auto material = std::make_shared<Material>();
  for (int chain = 0; chain < 8; ++chain) {
    GameObject* parent = nullptr;
    for (int level = 1; level < depth; ++level) {
      GameObject& link = world.createObject("link", parent);
      link.transform().localPosition = {level == 1 ? 2.0f * static_cast<float>(chain) - 8.0f : 0.0f, 0.1f, 0.0f};
      link.transform().localRotation = glm::quat(glm::vec3(0.0f, 0.01f, 0.0f));
      parent = &link;
    }
    for (int i = 0; i < 8; ++i) {
      GameObject& o = world.createObject("mover", parent);
      o.transform().localPosition = {0.0f, 0.3f * static_cast<float>(i), 0.0f};
      o.addComponent<Steerer>();
      o.addComponent<MeshRenderer>(mesh, material);
    }
  }
  world.frame(1.0f / 60.0f);
  for (auto _ : state) world.frame(1.0f / 60.0f);
  world.removeSystem(render);
}
BENCHMARK(BM_FrameAtDepth)->Arg(1)->Arg(32);

}  // namespace
}  // namespace sh
