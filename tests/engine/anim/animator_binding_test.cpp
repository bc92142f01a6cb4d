/*
 * Checks how clips reach the bones of a rig. A clip names a bone by its path below the animator's
 * object, and stepping the world writes the clip's values into that bone's local transform. The
 * tests read the transforms back, either locally or in world space through the parents. The first
 * step shows the start of a state, so playback time begins to run with the second one.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/anim_fixture.h"
#include "tests/support/vec_expect.h"

namespace sh {
namespace {

using test::expectNear;

using test::AnimTest;

constexpr const char* kFoot = "Hips/LegR/FootR";

// With the root turned to +x, a slide of 0.5 along a leg pitched 45 degrees gives 0.5 × 0.707 =
// 0.354 forward and as much down from the hips at height 1. At the end the leg points straight
// down, so the foot is at height 1 - 1 = 0 and the contact 0.1 below it.
TEST_F(AnimTest, AnimatedBonesCarryTheirChildrenThroughTheWorld) {
  auto kick = std::make_shared<AnimationClip>("kick");
  kick->position(kFoot, 0.0f, {0, 0, 0}).position(kFoot, 1.0f, {0, 0, 1});
  kick->eulerRotation("Hips/LegR", 0.0f, {0, 0, 0}).eulerRotation("Hips/LegR", 1.0f, {90, 0, 0});
  auto c = std::make_shared<AnimatorController>();
  c->layer().addState("Kick", kick);
  Rig r = makeRig(c);
  r.root->transform().localPosition = {10, 0, 0};
  r.root->transform().setLocalEulerAngles({0, 90, 0});  // the player faces +x
  GameObject& contact = world.createObject("FootTrigger", r.foot);
  contact.transform().localPosition = {0, 0, 0.1f};

  r.animator->play("Kick", 0, 0.5f);
  step();
  // Half way: the leg has swung 45 degrees and the foot slid half a unit along the leg.
  float h = 0.5f * glm::sqrt(0.5f);
  expectNear(r.foot->transform().position(), {10 + h, 1 - h, 0});
  r.animator->play("Kick", 0, 1.0f);
  step();
  expectNear(r.foot->transform().position(), {10, 0, 0});
  expectNear(contact.transform().position(), {10, -0.1f, 0});
}

TEST_F(AnimTest, BonesALaterStateLeavesAloneReturnToTheirRestPose) {
  auto c = std::make_shared<AnimatorController>();
  c->addTrigger("done");
  c->layer().addState("Kick", slide("kick", kFoot, 1.0f, 3.0f)).addTransition("Idle").ifTrigger("done");
  c->layer().addState("Idle", slide("idle", "Hips", 1.0f, 0.0f, true));
  Rig r = makeRig(c);
  // Set before the first step, so this offset is the rest pose to come back to, not the zero the
  // rig was built with.
  r.foot->transform().localPosition = {0, 0, 0.2f};
  r.root->transform().localPosition = {5, 0, 0};
  step();
  step();
  r.foot->transform().localScale = glm::vec3(2.0f);  // never animated: left to the game
  step();
  EXPECT_FLOAT_EQ(r.foot->transform().localPosition.get().z, 1.5f);
  r.animator->setTrigger("done");
  step();
  EXPECT_TRUE(r.animator->currentState().isName("Idle"));
  EXPECT_FLOAT_EQ(r.foot->transform().localPosition.get().z, 0.2f);
  EXPECT_FLOAT_EQ(r.foot->transform().localScale.get().x, 2.0f);
  EXPECT_FLOAT_EQ(r.root->transform().localPosition.get().x, 5.0f);
}

// The clock runs on while the bone is missing: the steps at 0 and 0.25 s find no arm, and the new
// one joins the slide at 0.5.
TEST_F(AnimTest, MissingBoneIsSkippedUntilOneTurnsUp) {
  auto c = std::make_shared<AnimatorController>();
  c->layer().addState("Wave", slide("wave", "Hips/Arm", 1.0f, 1.0f, true));
  Rig r = makeRig(c);
  step();
  step();
  GameObject* hips = &r.root->transform().child(0).gameObject();
  GameObject& arm = world.createObject("Arm", hips);
  step();
  EXPECT_FLOAT_EQ(arm.transform().localPosition.get().z, 0.5f);

  world.destroy(arm);
  step();
  GameObject& again = world.createObject("Arm", hips);
  step();
  EXPECT_FLOAT_EQ(again.transform().localPosition.get().z, 0.0f);  // 1.0 wraps to the start
}

TEST_F(AnimTest, CloneAnimatesItsOwnBonesWithTheTemplatesValues) {
  auto c = std::make_shared<AnimatorController>();
  c->addFloat("cycleOffset");
  c->layer().addState("Run", slide("run", kFoot, 1.0f));
  Rig r = makeRig(c);
  r.animator->setFloat("cycleOffset", 0.7f);
  step();
  GameObject& copy = world.instantiate(*r.root);
  Animator* copied = copy.getComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->getFloat("cycleOffset"), 0.7f);

  // Opposite ends of the same clip: if both animators wrote to one foot, the two values could not
  // differ.
  r.animator->play("Run", 0, 0.0f);
  copied->play("Run", 0, 1.0f);
  step();
  GameObject& copyFoot = copy.transform().child(0).child(0).child(0).gameObject();
  EXPECT_FLOAT_EQ(r.foot->transform().localPosition.get().z, 0.0f);
  EXPECT_FLOAT_EQ(copyFoot.transform().localPosition.get().z, 1.0f);
}

}  // namespace
}  // namespace sh
