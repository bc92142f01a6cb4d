#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/app_env.h"
#include "engine/platform/headless_loop.h"
#include "engine/render/backends/null_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/action_manager.h"
#include "game/match/ball.h"
#include "game/match/defender.h"
#include "game/match/fade.h"
#include "game/match/shooter.h"
#include "game/match/shooter_foot.h"
#include "game/match/target.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// A state machine with the named parameters and plain states (no clips, no transitions), so that
// set triggers stay readable.
inline std::shared_ptr<AnimatorController> testController(std::initializer_list<const char*> triggers,
                                                          std::initializer_list<const char*> ints = {},
                                                          std::initializer_list<const char*> states = {}) {
  auto c = std::make_shared<AnimatorController>("test");
  for (const char* t : triggers) c->addTrigger(t);
  for (const char* i : ints) c->addInt(i);
  c->layer().addState("Start");
  for (const char* s : states) c->layer().addState(s);
  return c;
}

inline std::shared_ptr<AudioClip> testClip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  clip->pcm16.assign(60000, 0);  // a minute: long enough to still be playing when looked at
  return clip;
}

// A small match scene on a world with physics, animation, tweens and a null renderer. The scene
// is built by load(): the persistent manager first, then what the test adds; the fields of the
// game record may then be set before the first frame runs the set-ups.
class MatchTest : public ::testing::Test {
 protected:
  MatchTest() : render(world, renderBackend), loop(world) {
    Log::setStderr(std::getenv("SH_TEST_LOG") != nullptr);  // quiet unless asked
    AppEnv::configure(dir.path());
    world.random().seed(1234);
    world.addSystem(physics);
    world.addSystem(animation);
    world.addSystem(tween);
    world.addSystem(render);
  }
  ~MatchTest() override {
    world.removeSystem(render);
    AppEnv::shutdown();
    Log::setStderr(true);
  }

  void load(const std::function<void(World&)>& build) {
    const std::string name = "MatchTest" + std::to_string(++loads_);
    world.registerScene(name, [this, build](World& w) {
      if (!w.findObjectOfType<PauseManagerPersistent>(true)) makeManager(w);
      build(w);
    });
    world.loadScene(name);
    world.flushPending();
  }

  PauseManagerPersistent& record() { return *PauseManagerPersistent::Instance(); }

  // ---- pieces of the match scene, named as the game looks them up ----

  /// The director, switched off so that only the flags and sounds the ball uses are in play.
  static ActionManager& makeDirector(World& w) {
    GameObject& o = w.createObject("ActionManager");
    ActionManager& am = o.addComponent<ActionManager>();
    am.setEnabled(false);
    am.ballKick = sound(w, o, "BallKick");
    am.netSwoosh = sound(w, o, "NetSwoosh");
    am.crowdGoal = sound(w, o, "CrowdGoal");
    am.crowdGoal->volume = 0.2f;
    am.shotAnnouncement = &w.createObject("ShotAnnouncement", &o).addComponent<Text>("GET READY");
    return am;
  }

  /// A football on the spot marker: 0.43 kg, radius 0.11, no gravity unless asked, with a trail
  /// switched off on an inactive child.
  static Ball& makeBall(World& w, const glm::vec3& at, bool gravity = false) {
    GameObject& o = w.createObject("Ball");
    o.tag = "ball";
    o.transform().localPosition = at;
    o.addComponent<SphereCollider>().radius = 0.11f;
    Rigidbody& rb = o.addComponent<Rigidbody>();
    rb.setMass(0.43f);
    rb.setUseGravity(gravity);
    Ball& ball = o.addComponent<Ball>();
    GameObject& trail = w.createObject("Trail", &o);
    trail.addComponent<TrailRenderer>().setEnabled(false);
    trail.setActive(false);
    ball.contactWithGoalieAudio = sound(w, o, "GoalieContact");
    ball.contactWithBarsAudio = sound(w, o, "BarContact");
    ball.missedAudio = sound(w, o, "Missed");
    GameObject& spot = w.createObject("MeetingTarget");
    spot.transform().localPosition = {0.0f, 0.0f, 30.0f};
    ball.meetingTarget = spot;
    return ball;
  }

  static std::shared_ptr<const AnimatorController> takerController() {
    return testController(
        {"runStart", "timeToKick", "celebrate"}, {"radostID", "razocarenjeID"},
        {"Looking_Around_Idle_01", "Looking_Around_Idle_02", "Idle_Stance_01", "Idle_Stance_02"});
  }

  /// The taker: capsule of radius 0.3, a fading body, his animator on a child.
  static Shooter& makeShooter(World& w, const glm::vec3& at) {
    GameObject& o = w.createObject("Shooter");
    o.transform().localPosition = at;
    CapsuleCollider& capsule = o.addComponent<CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    Rigidbody& rb = o.addComponent<Rigidbody>();
    rb.setKinematic(true);
    auto material = std::make_shared<Material>("Taker");
    material->renderMode = RenderMode::Transparent;
    o.addComponent<MeshRenderer>(Mesh::capsule(0.3f, 1.8f), material);
    o.addComponent<Fade>();
    Shooter& s = o.addComponent<Shooter>();
    w.createObject("TakerModel", &o).addComponent<Animator>(takerController());
    return s;
  }

  static std::shared_ptr<const AnimatorController> defenderController() {
    return testController({"run", "tackle", "walk", "backToIdle"});
  }

  static Defender& makeDefender(World& w, const std::string& name, const glm::vec3& at, GameObject& spot,
                                GameObject* taker) {
    GameObject& o = w.createObject(name);
    o.transform().localPosition = at;
    Defender& d = o.addComponent<Defender>();
    d.meetingTarget = spot;
    d.shooter = taker;
    w.createObject(name + "Model", &o).addComponent<Animator>(defenderController());
    return d;
  }

  static Camera& makeCamera(World& w, const std::string& name, const glm::vec3& at, const glm::vec3& lookAt,
                            const std::string& tag = "Untagged") {
    GameObject& o = w.createObject(name);
    o.tag = tag;
    o.transform().localPosition = at;
    o.transform().lookAt(lookAt);
    return o.addComponent<Camera>();
  }

  static Ref<AudioSource> sound(World& w, GameObject& parent, const std::string& name) {
    AudioSource& s = w.createObject(name, &parent).addComponent<AudioSource>();
    s.clip = testClip(name);
    return s;
  }

  /// Frames until `done` holds (at most `maxFrames`); true when it held.
  template <class F>
  bool runUntil(F&& done, long long maxFrames = 600) {
    return loop.runUntil(std::forward<F>(done), maxFrames);
  }

  TempDir dir;
  PhysicsSystem physics;
  AnimationSystem animation;
  TweenSystem tween;
  NullRenderBackend renderBackend;
  World world;
  RenderSystem render;
  HeadlessLoop loop;
  LogCapture log;

 private:
  static void makeManager(World& w) {
    GameObject& o = w.createObject(PauseManagerPersistent::kObjectName);
    PauseManagerPersistent& m = o.addComponent<PauseManagerPersistent>();
    std::ifstream in(std::string(SH_SOURCE_DIR) + "/data/teams.txt");
    auto table = std::make_shared<TextAsset>();
    table->name = "teams";
    table->text.assign(std::istreambuf_iterator<char>(in), {});
    m.teamsFile = table;
  }

  int loads_ = 0;
};

}  // namespace sh::test
