#include "content/keeper.h"

#include <string>

#include "content/poses.h"
#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace sh::content {
namespace {

Pose ready() {
  Pose p = standing();
  p.move({0, -0.08f, 0}).set(Bone::Spine, {-12, 0, 0}).set(Bone::Head, {8, 0, 0});
  p.set(Bone::ThighL, {-25, 0, -8}).set(Bone::ShinL, {35, 0, 0}).set(Bone::FootL, {-10, 0, 0});
  p.set(Bone::ThighR, {-25, 0, 8}).set(Bone::ShinR, {35, 0, 0}).set(Bone::FootR, {-10, 0, 0});
  p.set(Bone::ArmL, {-35, 0, -35}).set(Bone::ForearmL, {-40, 0, 0});
  p.set(Bone::ArmR, {-35, 0, 35}).set(Bone::ForearmR, {-40, 0, 0});
  return p;
}

std::shared_ptr<AnimationClip> idle() {
  Pose a = ready(), b = ready();
  b.move({0, 0.02f, 0}).set(Bone::ArmL, {-40, 0, -30}).set(Bone::ArmR, {-40, 0, 30});
  return poseClip("Ready", true, {{0.0f, a}, {0.6f, b}, {1.2f, a}});
}

// Dives are drawn towards -x; a mirrored state flips them. Arm directions: an arm rotated by b about
// z points along (sin b, -cos b), so -70 reaches out low to -x and -150 high to -x.
Pose diveTowardsMinusX(int animID) {
  Pose p = ready();
  switch (animID) {
    case 0:  // low, straight at the keeper: smother it
      p.move({0, -0.35f, 0.05f}).set(Bone::Spine, {-35, 0, 0});
      p.set(Bone::ThighL, {-80, 0, -10}).set(Bone::ShinL, {110, 0, 0});
      p.set(Bone::ThighR, {-80, 0, 10}).set(Bone::ShinR, {110, 0, 0});
      p.set(Bone::ArmL, {-70, 0, -10}).set(Bone::ArmR, {-70, 0, 10});
      break;
    case 1:  // high, straight at the keeper: jump with both arms up
      p.move({0, 0.1f, 0}).set(Bone::Spine, {0, 0, 0}).set(Bone::Head, {-20, 0, 0});
      p.set(Bone::ThighL, {-10, 0, 0}).set(Bone::ShinL, {40, 0, 0});
      p.set(Bone::ThighR, {-10, 0, 0}).set(Bone::ShinR, {40, 0, 0});
      p.set(Bone::ArmL, {0, 0, -170}).set(Bone::ArmR, {0, 0, 170});
      p.set(Bone::ForearmL, {-10, 0, 0}).set(Bone::ForearmR, {-10, 0, 0});
      break;
    case 2:  // chest height: arms out in front
      p.set(Bone::Spine, {-20, 0, 0}).set(Bone::ArmL, {-90, 0, -10}).set(Bone::ArmR, {-90, 0, 10});
      p.set(Bone::ForearmL, {-20, 0, 0}).set(Bone::ForearmR, {-20, 0, 0});
      break;
    case 5:  // low to the side, near
      p.move({-0.1f, -0.3f, 0}).set(Bone::Spine, {-15, 0, 30});
      p.set(Bone::ArmL, {-20, 0, -70}).set(Bone::ArmR, {-20, 0, -60});
      p.set(Bone::ThighL, {-40, 0, -30}).set(Bone::ThighR, {-10, 0, 15}).set(Bone::ShinL, {50, 0, 0});
      break;
    case 6:  // high to the side
      p.move({-0.1f, 0.05f, 0}).set(Bone::Spine, {-5, 0, 35});
      p.set(Bone::ArmL, {0, 0, -150}).set(Bone::ArmR, {0, 0, -160});
      p.set(Bone::ThighL, {-20, 0, -25}).set(Bone::ThighR, {10, 0, 20}).set(Bone::ShinR, {60, 0, 0});
      break;
    default:  // 3: low and far, full stretch
      p.move({-0.15f, -0.4f, 0}).set(Bone::Spine, {-10, 0, 45});
      p.set(Bone::ArmL, {0, 0, -80}).set(Bone::ArmR, {0, 0, -75});
      p.set(Bone::ThighL, {-30, 0, -35}).set(Bone::ThighR, {0, 0, 25});
      break;
  }
  return p;
}

std::shared_ptr<AnimationClip> dive(int animID, bool mirror) {
  // The side dive for id 3 is chosen with the mirror flag inverted, so its plain state goes to +x.
  const bool towardsPlusX = (animID == 3) != mirror;
  Pose end = diveTowardsMinusX(animID);
  if (towardsPlusX) end = end.mirrored();
  std::string name = "Dive_" + std::to_string(animID) + (mirror ? "_Mirror" : "");
  const bool sideways = animID == 3 || animID == 5 || animID == 6;
  if (!sideways) return poseClip(name.c_str(), false, {{0.0f, ready()}, {0.25f, end}, {1.2f, end}});
  // At full stretch the arms are straight and the chest turns to the ball; then the keeper comes
  // down on the grass on his side.
  Pose stretch = diveTowardsMinusX(animID);
  stretch.set(Bone::ForearmL, {0, 0, 0}).set(Bone::ForearmR, {0, 0, 0});
  stretch[Bone::Spine].y -= 20.0f;
  Pose landed = stretch;
  landed.move({-0.25f, -0.45f, 0});
  landed[Bone::Spine].z += 25.0f;
  if (towardsPlusX) {
    stretch = stretch.mirrored();
    landed = landed.mirrored();
  }
  return poseClip(name.c_str(), false, {{0.0f, ready()}, {0.25f, stretch}, {0.6f, landed}, {1.2f, landed}});
}

std::shared_ptr<const AnimatorController> makeController() {
  auto c = std::make_shared<AnimatorController>("Goalkeeper");
  c->addInt("animID", -1);
  c->addBool("gkpMirror", false);
  AnimatorLayer& l = c->layer();
  l.addState("Ready", idle());
  for (int id : {0, 1, 2, 3, 5, 6})
    for (bool mirror : {false, true}) {
      auto clip = dive(id, mirror);
      l.addState(clip->name, clip);
      l.addAnyStateTransition(clip->name)
          .ifInt("animID", ConditionMode::Equals, id)
          .ifBool("gkpMirror", mirror)
          .toSelf(false)
          .withDuration(0.05f);
    }
  l.setDefaultState("Ready");
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> keeperController() {
  static const std::shared_ptr<const AnimatorController> controller = makeController();
  return controller;
}

KeeperParts buildKeeperModel(World& world, GameObject& keeper) {
  KeeperParts out;
  out.silhouette = &world.createObject("Silhouette", &keeper);
  out.silhouette->transform().localPosition = {0.0f, kPlayerHeight * 0.5f - kKeeperOriginHeight, 0.0f};
  MeshRenderer& outline = out.silhouette->addComponent<MeshRenderer>(Mesh::capsule(0.22f, kPlayerHeight, 12));
  outline.setEnabled(false);

  out.base = &world.createObject("goalkeeperBase", &keeper);
  out.footsteps = &world.createObject("goalkeeperFootsteps", &keeper);
  out.footsteps->transform().localPosition = {0.0f, -kKeeperOriginHeight, 0.0f};
  const glm::vec4 placeholder(0.5f, 0.5f, 0.5f, 1.0f);  // the keeper dresses itself when it starts
  out.body = buildHumanoid(world, keeper, *out.base,
                           {placeholder, placeholder, placeholder, placeholder, placeholder});
  out.body.rig->transform().localPosition = {0.0f, -kKeeperOriginHeight, 0.0f};
  out.animator = &out.body.rig->addComponent<Animator>(keeperController());
  return out;
}

}  // namespace sh::content
