/*
 * Builds the taker's figure and his movements from key poses written in code. Each clip function
 * shapes a few poses, starting from the standing one, and hands them with their times to
 * `poseClip`; `makeController` puts the clips into states and joins these by triggers, an exit
 * time and int conditions. `takerController` keeps one controller for the whole process, and
 * `buildTakerModel` creates the body first, then attaches the label and an animator that plays
 * this controller. Looping clips end on the pose they start with, so the wrap does not jump.
 */
#include "content/taker.h"

#include "content/poses.h"
#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace sh::content {
namespace {

// Each string names both a clip and its state. `makeController` picks clips by position in this
// array, so a new order here also changes which movement goes with which name.
const char* const kIdles[4] = {"Looking_Around_Idle_01", "Looking_Around_Idle_02", "Idle_Stance_01",
                               "Idle_Stance_02"};

std::shared_ptr<AnimationClip> lookAround(const char* name, float headTurn, float spineTurn) {
  Pose a = standing(), b = standing(), c = standing();
  b.set(Bone::Head, {0, headTurn, 0}).set(Bone::Spine, {0, spineTurn, 0});
  c.set(Bone::Head, {5, -headTurn, 0}).set(Bone::Spine, {0, -spineTurn, 0});
  return poseClip(name, true, {{0.0f, a}, {0.8f, b}, {1.6f, a}, {2.4f, c}, {3.2f, a}});
}

std::shared_ptr<AnimationClip> stance(const char* name, float sway) {
  Pose a = standing(), b = standing();
  // The lean is derived from the sideways shift and goes against it: a sway of 0.03 gives -2 *
  // 0.03 * 60 = -3.6. With a sway of 0 only the small dip and the forward bend of 3 remain.
  b.move({sway, -0.015f, 0}).set(Bone::Spine, {3, 0, -2 * sway * 60});
  b.set(Bone::ThighL, {0, 0, -3}).set(Bone::ThighR, {0, 0, -3});
  return poseClip(name, true, {{0.0f, a}, {1.25f, b}, {2.5f, a}});
}

// One stride each side; the strides stay short so that the swinging foot keeps clear of the ball
// until the kick.
std::shared_ptr<AnimationClip> run() {
  Pose a = standing();
  a.move({0, -0.03f, 0}).set(Bone::Spine, {-10, 0, 0});
  a.set(Bone::ThighL, {-25, 0, 0}).set(Bone::ShinL, {15, 0, 0}).set(Bone::ThighR, {25, 0, 0});
  a.set(Bone::ShinR, {70, 0, 0}).set(Bone::ArmL, {35, 0, -8}).set(Bone::ArmR, {-35, 0, 8});
  a.set(Bone::ForearmL, {-70, 0, 0}).set(Bone::ForearmR, {-70, 0, 0});
  Pose up = standing();
  up.move({0, 0.02f, 0}).set(Bone::Spine, {-10, 0, 0}).set(Bone::ForearmL, {-70, 0, 0});
  up.set(Bone::ForearmR, {-70, 0, 0}).set(Bone::ShinL, {40, 0, 0}).set(Bone::ShinR, {40, 0, 0});
  // Mirrored only after `a` is complete, so that the second stride matches the first. `up` is
  // symmetric and serves for both passing moments, which makes each stride 0.25 s long.
  Pose b = a.mirrored();
  return poseClip("Run", true, {{0.0f, a}, {0.125f, up}, {0.25f, b}, {0.375f, up}, {0.5f, a}});
}

// The right foot swings from behind the hip through the ball, which lies 0.4 m to the taker's
// right at the end of the run (about 0.36 m right and 0.18 m ahead of him as he stands turned to it).
std::shared_ptr<AnimationClip> kick() {
  Pose start = standing();
  start.set(Bone::Spine, {-8, 0, 0});
  Pose windUp = standing();
  windUp.move({0.08f, -0.03f, -0.05f}).set(Bone::Spine, {-4, 0, 6});
  windUp.set(Bone::ThighR, {40, 0, 4}).set(Bone::ShinR, {80, 0, 0}).set(Bone::FootR, {20, 0, 0});
  windUp.set(Bone::ThighL, {-10, 0, 0}).set(Bone::ShinL, {18, 0, 0});
  windUp.set(Bone::ArmL, {-10, 0, -45}).set(Bone::ArmR, {25, 0, 15});
  Pose contact = standing();
  contact.move({0.14f, -0.05f, 0.0f}).set(Bone::Spine, {-8, 0, 6});
  contact.set(Bone::ThighR, {-6, 0, 8}).set(Bone::ShinR, {2, 0, 0}).set(Bone::FootR, {-10, 0, 0});
  contact.set(Bone::ThighL, {-4, 0, 0}).set(Bone::ShinL, {12, 0, 0});
  contact.set(Bone::ArmL, {0, 0, -55}).set(Bone::ArmR, {-10, 0, 20});
  // The left leg is not set here, so between contact and this key it returns to its standing
  // angles.
  Pose follow = standing();
  follow.move({0.12f, -0.02f, 0.06f}).set(Bone::Spine, {-2, 0, 4});
  follow.set(Bone::ThighR, {-60, 0, 8}).set(Bone::ShinR, {10, 0, 0}).set(Bone::FootR, {-20, 0, 0});
  follow.set(Bone::ArmL, {10, 0, -40}).set(Bone::ArmR, {-25, 0, 15});
  // Does not loop. The last key is the plain standing pose, the same one `afterKick` starts from,
  // so the two states meet without a jump.
  return poseClip("Kick", false,
                  {{0.0f, start}, {0.22f, windUp}, {0.42f, contact}, {0.56f, follow}, {0.9f, standing()}});
}

std::shared_ptr<AnimationClip> celebrate() {
  Pose down = standing(), up = standing();
  down.set(Bone::ArmL, {0, 0, -160}).set(Bone::ArmR, {0, 0, 160}).move({0, -0.06f, 0});
  down.set(Bone::ThighL, {-20, 0, 0}).set(Bone::ShinL, {35, 0, 0}).set(Bone::ThighR, {-20, 0, 0});
  down.set(Bone::ShinR, {35, 0, 0});
  up.set(Bone::ArmL, {0, 0, -170}).set(Bone::ArmR, {0, 0, 170}).move({0, 0.12f, 0});
  up.set(Bone::Head, {-15, 0, 0});
  return poseClip("Celebrate", true, {{0.0f, down}, {0.3f, up}, {0.6f, down}});
}

std::shared_ptr<AnimationClip> disappointed() {
  Pose a = standing();
  a.set(Bone::Head, {25, 0, 0}).set(Bone::Spine, {10, 0, 0});
  a.set(Bone::ArmL, {-150, 0, -35}).set(Bone::ForearmL, {-110, 0, 0});
  a.set(Bone::ArmR, {-150, 0, 35}).set(Bone::ForearmR, {-110, 0, 0});
  // Copied from `a`, so the raised arms and bent spine hold still and just the head moves.
  Pose b = a;
  b.set(Bone::Head, {30, 12, 0});
  return poseClip("Disappointed", true, {{0.0f, a}, {1.0f, b}, {2.0f, a}});
}

std::shared_ptr<AnimationClip> afterKick() {
  Pose a = standing(), b = standing();
  b.set(Bone::Spine, {3, 0, 0}).move({0, -0.01f, 0});
  return poseClip("AfterKick", true, {{0.0f, a}, {1.5f, b}, {3.0f, a}});
}

std::shared_ptr<const AnimatorController> makeController() {
  auto c = std::make_shared<AnimatorController>("Taker");
  c->addTrigger("runStart");
  c->addTrigger("timeToKick");
  c->addTrigger("celebrate");
  // Both start above zero: a goal then keeps its celebration; the outcome sets them to 0 for a save.
  c->addInt("radostID", 1);
  c->addInt("razocarenjeID", 1);
  AnimatorLayer& l = c->layer();
  l.addState(kIdles[0], lookAround(kIdles[0], 35, 8));
  l.addState(kIdles[1], lookAround(kIdles[1], 20, 20));
  l.addState(kIdles[2], stance(kIdles[2], 0.0f));
  l.addState(kIdles[3], stance(kIdles[3], 0.03f));
  // Looks each idle up by its hashed name, so the four states must be added before this loop; the
  // index is used unchecked. As no other state has a "runStart" transition, the run can only begin
  // from an idle.
  for (const char* idle : kIdles)
    l.states[static_cast<size_t>(l.stateIndex(animHash(idle)))]
        .addTransition("Run")
        .ifTrigger("runStart")
        .withDuration(0.15f);
  // "Kick" is named here before that state exists: transitions refer to their target by name, so
  // the states may be added in any order.
  l.addState("Run", run()).addTransition("Kick").ifTrigger("timeToKick").withDuration(0.08f);
  // Needs no trigger: the kick plays out and then blends into the quiet stance by itself.
  l.addState("Kick", kick()).addTransition("AfterKick").withExitTime(1.0f).withDuration(0.2f);
  l.addState("AfterKick", afterKick());
  l.addState("Celebrate", celebrate());
  l.addState("Disappointed", disappointed());
  // An any-state transition also applies while its own target is playing; `toSelf(false)` keeps a
  // second trigger from restarting the celebration.
  l.addAnyStateTransition("Celebrate").ifTrigger("celebrate").toSelf(false).withDuration(0.2f);
  // The ints stay 0 once set, unlike a trigger, so without `toSelf(false)` this state would be
  // entered again and again.
  l.addAnyStateTransition("Disappointed")
      .ifInt("radostID", ConditionMode::Equals, 0)
      .ifInt("razocarenjeID", ConditionMode::Equals, 0)
      .toSelf(false)
      .withDuration(0.25f);
  l.setDefaultState(kIdles[0]);
  return c;
}

}  // namespace

// Built on the first call and then shared; it is handed out as const because every taker's
// animator reads the same object.
std::shared_ptr<const AnimatorController> takerController() {
  static const std::shared_ptr<const AnimatorController> controller = makeController();
  return controller;
}

TakerParts buildTakerModel(World& world, GameObject& shooter) {
  const SlotColours kit = {glm::vec4(0.78f, 0.12f, 0.16f, 1.0f), glm::vec4(0.93f, 0.76f, 0.62f, 1.0f),
                           glm::vec4(0.97f, 0.97f, 0.97f, 1.0f), glm::vec4(0.78f, 0.12f, 0.16f, 1.0f),
                           glm::vec4(0.93f, 0.76f, 0.62f, 1.0f)};
  TakerParts out;
  out.body = buildHumanoid(world, shooter, shooter, kit, true, true);
  // Blended surfaces write no depth, so a blended print on the back would show through the chest;
  // an alpha-tested one is hidden by it, and goes when the body has faded half way.
  if (const std::shared_ptr<Material>& print = out.body.body->materials()[kNumberSlot]) {
    print->renderMode = RenderMode::Opaque;
    print->setFloat("_Cutoff", 0.5f);
  }
  out.shirtNumber = &addNumberLabel(world, out.body);
  // Clip tracks name bones by their path below the animated object, so the animator sits on the
  // rig and not on `shooter`.
  out.animator = &out.body.rig->addComponent<Animator>(takerController());
  out.foot = out.body.bone(Bone::FootR);
  return out;
}

}  // namespace sh::content
