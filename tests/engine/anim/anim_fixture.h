#pragma once
#include <memory>
#include <string>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// A world with an animation system and a small leg rig: Player / Hips / LegR / FootR.
class AnimTest : public WorldTest {
 public:
  struct Rig {
    GameObject* root;
    GameObject* foot;
    Animator* animator;
  };

 protected:
  AnimTest() { world.addSystem(system); }
  ~AnimTest() override { world.removeSystem(system); }

  /// A clip that slides the bone at `path` along z from 0 to `distance` over `seconds`.
  static std::shared_ptr<AnimationClip> slide(const std::string& name, const std::string& path, float seconds,
                                              float distance = 1.0f, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, loop);
    clip->position(path, 0.0f, {0, 0, 0}).position(path, seconds, {0, 0, distance});
    return clip;
  }

  Rig makeRig(std::shared_ptr<const AnimatorController> controller, const std::string& name = "Player") {
    GameObject& root = world.createObject(name);
    GameObject& hips = world.createObject("Hips", &root);
    hips.transform().localPosition = {0, 1, 0};
    GameObject& leg = world.createObject("LegR", &hips);
    GameObject& foot = world.createObject("FootR", &leg);
    Animator& a = root.addComponent<Animator>(std::move(controller));
    return {&root, &foot, &a};
  }

  /// One frame of exactly `seconds` (a quarter second unless told).
  void step(float seconds = 0.25f) { world.frame(seconds); }

  AnimationSystem system;
};

}  // namespace sh::test
