#include "app/game_runtime.h"

#include <random>

#include "app/audio_output.h"
#include "app/autoplay.h"
#include "app/monkey.h"
#include "app/trace_writer.h"

#include "content/register_content.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_system.h"
#include "engine/picking/collider_pointer.h"
#include "engine/platform/app_env.h"
#include "engine/render/backends/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_list.h"
#include "services/ads/ad_service.h"

namespace sh {

// Engine services live as long as the world and are plugged into its frame. Registration order is
// the order of each frame phase: UI input first, presses on colliders, then physics, animation, tweens,
// sound, drawing.
struct GameRuntime::Services {
  UiSystem ui;
  ColliderPointer picking;
  PhysicsSystem physics;
  AnimationSystem animation;
  TweenSystem tween;
  AudioSystem audio;
  NullRenderBackend nullBackend;
  RenderSystem render;
  Services(World& w, std::unique_ptr<AudioBackend> sound)
      : ui(w), picking(w), audio(std::move(sound)), render(w, nullBackend) {
    w.addSystem(ui);
    w.addSystem(picking);  // after the UI, which decides whose a press is
    w.addSystem(physics);
    w.addSystem(animation);
    w.addSystem(tween);
    w.addSystem(audio);
    w.addSystem(render);
    render.addDrawPoser(physics);
  }
  // Optional players and recorders, after the engine's own services.
  std::unique_ptr<Autoplayer> autoplayer;
  std::unique_ptr<Monkey> monkey;
  std::unique_ptr<TraceWriter> trace;
};

GameRuntime::GameRuntime(const AppOptions& options)
    : services_(std::make_unique<Services>(world_, makeAudioBackend(options))) {
  if (options.seed) world_.random().seed(*options.seed);
  world_.screen().width = options.windowWidth;
  world_.screen().height = options.windowHeight;
  registerContent();
  registerScenes(world_);
  if (auto mode = AdService::modeNamed(options.ads)) AdService::setMode(*mode);
  AppEnv::setFlag(kTestButtonsFlag, options.testButtons);
  if (options.monkey > 0) {
    services_->monkey =
        std::make_unique<Monkey>(world_, Monkey::Settings{options.monkey, options.seed.value_or(0)});
    world_.addSystem(*services_->monkey);
  } else if (options.autoplay) {
    Autoplayer::Settings play;
    play.skill = options.autoplaySkill;
    play.seed = options.seed ? *options.seed : std::random_device{}();
    services_->autoplayer = std::make_unique<Autoplayer>(world_, play);
    world_.addSystem(*services_->autoplayer);
  }
  if (!options.trace.empty()) {
    services_->trace = std::make_unique<TraceWriter>(world_, options.trace);
    world_.addSystem(*services_->trace);
  }
}

// Colliders, bodies and sources tell their services when they go, so every object is freed while
// the services still exist.
GameRuntime::~GameRuntime() {
  // A scene load still pending builds one more scene on the way out: free that too.
  for (int pass = 0; pass < 3 && !world_.objects().empty(); ++pass) {
    for (const auto& o : world_.objects())
      if (!o->transform().parentObject()) world_.destroy(*o);
    world_.flushPending();
  }
  if (services_->trace) world_.removeSystem(*services_->trace);
  if (services_->autoplayer) world_.removeSystem(*services_->autoplayer);
  if (services_->monkey) world_.removeSystem(*services_->monkey);
}

void GameRuntime::start() {
  world_.loadScene(0);
  world_.flushPending();
}

}  // namespace sh
