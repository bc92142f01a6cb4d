/*
 * Builds the outfield player's motion and model. Poses are set bone by bone and strung into
 * looping or single clips, the clips become the states of one animator controller, and each model
 * gets an Animator that runs it. Play goes from the idle states to Run on a trigger, from there to
 * Walk or Tackle, and back to Idle.
 */
#include "content/outfield_player.h"

#include "content/poses.h"
#include "engine/anim/animator.h"

namespace sh::content {
namespace {

// The crouch the idle clips breathe around and the tackle starts from and returns to: hips
// lowered, thighs forward and shins folded back.
Pose onGuard() {
  Pose p = standing();
  p.move({0, -0.04f, 0}).set(Bone::Spine, {-6, 0, 0});
  p.set(Bone::ThighL, {-12, 0, -4}).set(Bone::ShinL, {18, 0, 0});
  p.set(Bone::ThighR, {-12, 0, 4}).set(Bone::ShinR, {18, 0, 0});
  return p;
}

std::shared_ptr<AnimationClip> idle() {
  Pose a = onGuard(), b = onGuard();
  b.move({0, -0.015f, 0}).set(Bone::Spine, {-3, 0, 0});
  return poseClip("Idle", true, {{0.0f, a}, {1.0f, b}, {2.0f, a}});
}

// Looks to one side and then the other, passing through the guard pose between them; the last key
// repeats the first, so the loop closes without a jump.
std::shared_ptr<AnimationClip> idleLook() {
  Pose a = onGuard(), b = onGuard(), c = onGuard();
  b.set(Bone::Head, {0, 40, 0}).set(Bone::Spine, {-6, 10, 0});
  c.set(Bone::Head, {0, -40, 0}).set(Bone::Spine, {-6, -10, 0});
  return poseClip("Idle_Look", true, {{0.0f, a}, {0.9f, b}, {1.8f, a}, {2.7f, c}, {3.6f, a}});
}

// One pose makes the whole cycle: its mirror image is the other step, half a period later. The
// angles scale with `thigh`: at 35 the shins bend by 14 and 70 degrees and the arms swing by 42,
// each against the leg of its own side.
std::shared_ptr<AnimationClip> stride(const char* name, float period, float thigh, float lean) {
  Pose a = standing();
  a.set(Bone::Spine, {lean, 0, 0}).set(Bone::ThighL, {-thigh, 0, 0}).set(Bone::ShinL, {thigh * 0.4f, 0, 0});
  a.set(Bone::ThighR, {thigh, 0, 0}).set(Bone::ShinR, {thigh * 2.0f, 0, 0});
  a.set(Bone::ArmL, {thigh * 1.2f, 0, -8}).set(Bone::ArmR, {-thigh * 1.2f, 0, 8});
  a.set(Bone::ForearmL, {-60, 0, 0}).set(Bone::ForearmR, {-60, 0, 0});
  Pose b = a.mirrored();
  return poseClip(name, true, {{0.0f, a}, {period * 0.5f, b}, {period, a}});
}

// The lunge is keyed twice, at 0.3 and 0.7, which holds it while the player slides.
std::shared_ptr<AnimationClip> tackle() {
  Pose lunge = standing();
  lunge.move({0, -0.3f, 0.2f}).set(Bone::Spine, {-25, 0, 0});
  lunge.set(Bone::ThighR, {-75, 0, 10}).set(Bone::ShinR, {15, 0, 0});
  lunge.set(Bone::ThighL, {30, 0, 0}).set(Bone::ShinL, {90, 0, 0});
  lunge.set(Bone::ArmL, {0, 0, -50}).set(Bone::ArmR, {0, 0, 40});
  return poseClip("Tackle", false, {{0.0f, onGuard()}, {0.3f, lunge}, {0.7f, lunge}, {1.1f, onGuard()}});
}

std::shared_ptr<const AnimatorController> makeController() {
  auto c = std::make_shared<AnimatorController>("OutfieldPlayer");
  c->addTrigger("run");
  c->addTrigger("tackle");
  c->addTrigger("walk");
  c->addTrigger("backToIdle");
  // The conditions below refer to the parameter by this id, so it must stay equal to
  // kIdleVariantParameter.
  c->addFloat("idleVariant", 0.0f).id = kIdleVariantParameter;
  AnimatorLayer& l = c->layer();
  AnimatorState& idleState = l.addState("Idle", idle());
  AnimatorState& lookState = l.addState("Idle_Look", idleLook());
  idleState.addTransition("Idle_Look")
      .conditions.push_back({ConditionMode::Greater, kIdleVariantParameter, 0.5f});
  lookState.addTransition("Idle").conditions.push_back({ConditionMode::Less, kIdleVariantParameter, 0.5f});
  // Run can start from either idle state, so the trigger works whichever variant is playing.
  for (AnimatorState* s : {&idleState, &lookState})
    s->addTransition("Run").ifTrigger("run").withDuration(0.15f);
  AnimatorState& runState = l.addState("Run", stride("Run", 0.6f, 35, -12));
  runState.addTransition("Tackle").ifTrigger("tackle").withDuration(0.1f);
  runState.addTransition("Walk").ifTrigger("walk").withDuration(0.3f);
  AnimatorState& walkState = l.addState("Walk", stride("Walk", 1.1f, 18, -3));
  walkState.addTransition("Idle").ifTrigger("backToIdle").withDuration(0.3f);
  walkState.addTransition("Tackle").ifTrigger("tackle").withDuration(0.1f);
  // No trigger leads out of Tackle: it ends by its exit time alone.
  l.addState("Tackle", tackle()).addTransition("Idle").withExitTime(1.0f).withDuration(0.2f);
  l.setDefaultState("Idle");
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> outfieldController() {
  // Built on the first call and then shared by all the players.
  static const std::shared_ptr<const AnimatorController> controller = makeController();
  return controller;
}

OutfieldParts buildOutfieldModel(World& world, GameObject& player) {
  OutfieldParts out;
  out.base = &world.createObject("playerBase", &player);
  const glm::vec4 grey(0.6f, 0.6f, 0.6f, 1.0f);  // the player dresses itself when it starts
  out.body = buildHumanoid(world, player, *out.base, {grey, grey, grey, grey, grey}, false, true);
  // Takes back the height of the player's origin: that is 1 m above the ground and the rig sits 1
  // m below it, so the feet meet the grass.
  out.body.rig->transform().localPosition = {0.0f, -kOutfieldOriginHeight, 0.0f};
  out.animator = &out.body.rig->addComponent<Animator>(outfieldController());
  out.shirtNumber = &addNumberLabel(world, out.body);
  return out;
}

}  // namespace sh::content
