#include "app/game_runtime.h"

#include "content/register_content.h"
#include "engine/audio/audio_system.h"
#include "engine/render/backends/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "scenes/scene_list.h"

namespace sh {

// Engine services live as long as the world and are plugged into its frame.
struct GameRuntime::Services {
  UiSystem ui;
  AudioSystem audio;
  NullRenderBackend nullBackend;
  RenderSystem render;
  explicit Services(World& w) : ui(w), render(w, nullBackend) {
    w.addSystem(ui);
    w.addSystem(audio);
    w.addSystem(render);
  }
};

GameRuntime::GameRuntime(const AppOptions& options) : services_(std::make_unique<Services>(world_)) {
  if (options.seed) world_.random().seed(*options.seed);
  world_.screen().width = options.windowWidth;
  world_.screen().height = options.windowHeight;
  registerContent();
  registerScenes(world_);
}

GameRuntime::~GameRuntime() = default;

void GameRuntime::start() {
  world_.loadScene(0);
  world_.flushPending();
}

}  // namespace sh
