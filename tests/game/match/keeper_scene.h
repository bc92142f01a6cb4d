/*
 * Builds a small goal scene in memory and gives tests the means to tap, kick and read the result.
 * The constructor registers the systems, fills the team table and builds the objects, but runs no
 * frame, so a test can still change the table or the flags before set-up happens. Input goes in
 * through the loop and the director's flag, and results come back through the keeper's body, the
 * marker, the animator and the captured log.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_env.h"
#include "engine/platform/headless_loop.h"
#include "engine/render/backends/null_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/action_manager.h"
#include "game/match/goalkeeper.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// The goal end of the match scene, reduced to what the keeper touches: a camera 10 m in front of the
// goal plane (z = 40), the marker, the walls, the shot director's flags and a keeper at the goal's
// middle whose body is 2 m tall and weighs 100 kg.
class KeeperScene : public ::testing::Test {
 protected:
  static constexpr float kGoalZ = 40.0f;
  static constexpr float kMass = 100.0f;

  // Members are initialised in declaration order, so `world` and `backend` exist by the time
  // `render` and `loop` receive them.
  KeeperScene() : render(world, backend), loop(world) {
    Log::setStderr(false);
    AppEnv::configure(dir.path());
    // A fixed seed keeps runs repeatable where the world's random numbers are used.
    world.random().seed(1234);
    world.addSystem(physics);
    world.addSystem(render);
    world.addSystem(animation);
    loop.setScreen(1280, 720);
    manager = PauseManagerPersistent::Instance();
    // Eight rows of 13 columns, so index 12 is the last one. Odd teams carry a line end after the
    // word, so both spellings are present without further set-up.
    for (int t = 0; t < 8; ++t) {
      TeamRow row(13, "white");
      row[12] = t % 2 ? "mix\r\n" : "mix";
      manager->teamsArr.push_back(row);
    }
    build();
  }
  ~KeeperScene() override {
    // `render` is declared after `world` and is destroyed before it, so it has to be taken out
    // here or the world would be left holding a dead system.
    world.removeSystem(render);
    world.removeSystem(animation);
    // Runs while `dir` still exists, since members are destroyed after the destructor body.
    AppEnv::shutdown();
    Log::setStderr(true);
  }

  void build() {
    GameObject& cam = world.createObject("TargetCamera");
    cam.transform().localPosition = {0.0f, 1.2f, 30.0f};
    camera = &cam.addComponent<Camera>();

    director = &world.createObject("ActionManager").addComponent<ActionManager>();
    director->setEnabled(false);  // only its flags matter here
    world.createObject("Target").transform().localPosition = {1.0f, 1.0f, kGoalZ};

    GameObject& markerObject = world.createObject("GoalieTarget");
    markerObject.transform().localPosition = {0.0f, 1.0f, kGoalZ};
    marker = &markerObject.addComponent<MeshRenderer>(Mesh::sphere(0.1f));
    // Hidden at first, so a visible marker in a test means that a tap was taken.
    marker->setEnabled(false);

    GameObject& walls = world.createObject("Walls");
    walls.transform().localPosition = {0.0f, 0.0f, kGoalZ + 3.0f};
    wallColliders.push_back(&walls.addComponent<BoxCollider>());
    // Each pass adds a side with a post below it, which brings the list to 1 + 2 * 2 = 5 colliders
    // at three levels of the hierarchy.
    for (float x : {-8.0f, 8.0f}) {
      GameObject& side = world.createObject("Side", &walls);
      side.transform().localPosition = {x, 0.0f, 0.0f};
      wallColliders.push_back(&side.addComponent<BoxCollider>());
      GameObject& post = world.createObject("Post", &side);
      wallColliders.push_back(&post.addComponent<CapsuleCollider>());
    }

    keeper = &world.createObject("Goalkeeper");
    keeper->transform().localPosition = {0.0f, 0.0f, kGoalZ};
    GameObject& body = world.createObject("Body", keeper);  // first child: the body's height
    // The height of 2 puts the hip point at 0.2, the number behind the dive impulses expected in
    // the scene tests.
    body.addComponent<MeshRenderer>(Mesh::box({0.6f, 2.0f, 0.4f}));
    GameObject& base = world.createObject("GoalkeeperBase", keeper);
    skin = &base.addComponent<SkinnedMeshRenderer>();
    std::vector<std::shared_ptr<Material>> slots;
    // One material per slot; a shared one would make the last colour written show in all five.
    for (int i = 0; i < 5; ++i) slots.push_back(std::make_shared<Material>());
    skin->setMaterials(slots);
    GameObject& feet = world.createObject("Footsteps", keeper);
    footsteps = &feet.addComponent<BoxCollider>();

    body_ = &keeper->addComponent<Rigidbody>();
    body_->setMass(kMass);
    body_->setUseGravity(false);  // a velocity read after the dive is then the dive's alone
    ownBox = &keeper->addComponent<BoxCollider>();
    ownCapsule = &keeper->addComponent<CapsuleCollider>();

    auto controller = std::make_shared<AnimatorController>("Keeper");
    // Starts at -1, an ID that none of the expected dives uses, so a test can tell whether a dive
    // has set it.
    controller->addInt("animID", -1);
    controller->addBool("gkpMirror", false);
    controller->layer().addState("Idle");
    animator = &base.addComponent<Animator>(controller);

    goalkeeper = &keeper->addComponent<Goalkeeper>();
    // These references are set before the first frame, when the keeper's set-up uses the scene.
    goalkeeper->goalkeeperBase = &base;
    goalkeeper->goalkeeperFootsteps = &feet;
    goalkeeper->targetCamera = camera;
  }

  // The screen point over a point of the goal plane.
  glm::vec2 screenOf(float x, float y) const { return glm::vec2(camera->worldToScreenPoint({x, y, kGoalZ})); }
  // The press and the release each get a frame of their own, so a tap takes two frames and the
  // keeper sees both changes.
  void tapAt(glm::vec2 screen) {
    loop.press(screen);
    loop.runFrames(1);
    loop.release(screen);
    loop.runFrames(1);
  }
  // The flag is not cleared again, so the ball counts as kicked in later frames too.
  void kick() {
    director->ballKicked = true;
    loop.runFrames(1);
  }
  glm::vec3 markerPosition() const { return marker->transform().position(); }
  int dives() const {
    int n = 0;
    // rfind with position 0 tests for a prefix, and the comparison adds 1 or 0. Changing the start
    // of that log line would make the count drop to zero.
    for (const LogLine& l : log.lines()) n += l.text.rfind("Goalie Target: ", 0) == 0;
    return n;
  }

  TempDir dir;
  // `physics`, `backend` and `animation` come before `world` so that they are destroyed after it.
  // Moving them below it would break the teardown, as physics is never removed by hand.
  PhysicsSystem physics;
  NullRenderBackend backend;
  AnimationSystem animation;
  World world;
  RenderSystem render;
  HeadlessLoop loop;
  LogCapture log;
  PauseManagerPersistent* manager = nullptr;

  Camera* camera = nullptr;
  ActionManager* director = nullptr;
  MeshRenderer* marker = nullptr;
  std::vector<Collider*> wallColliders;
  GameObject* keeper = nullptr;
  SkinnedMeshRenderer* skin = nullptr;
  BoxCollider* footsteps = nullptr;
  Rigidbody* body_ = nullptr;
  BoxCollider* ownBox = nullptr;
  CapsuleCollider* ownCapsule = nullptr;
  Animator* animator = nullptr;
  Goalkeeper* goalkeeper = nullptr;
};

}  // namespace sh::test
