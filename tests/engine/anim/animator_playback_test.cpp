/*
 * Checks an animator's clock: where direct play, looping, time scale, speeds and cross-fades put
 * it, and which clip events it passes. Outside the cross-fade test the clips slide the foot evenly
 * along z, so its position tells the playback time. The step that enters a state shows its
 * starting time without advancing; later steps add a quarter second, times the speeds and the time
 * scale in force.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/anim/anim_fixture.h"

namespace sh {
namespace {

using test::AnimTest;

constexpr const char* kFoot = "Hips/LegR/FootR";

float footZ(const AnimTest::Rig& r) {
  return r.foot->transform().localPosition.get().z;
}

// The clip covers 4 units in 2 s, so half way is 2.0 and a further 0.25 s brings 2.5. The current
// state changes inside play itself, while the bone moves with the next step.
TEST_F(AnimTest, PlayAtNormalisedTimeShowsThatPoseThenRunsOn) {
  auto c = std::make_shared<AnimatorController>();
  c->layer().addState("Idle");
  c->layer().addState("DisplayGlove", slide("glove", kFoot, 2.0f, 4.0f));
  Rig r = makeRig(c);
  step();

  r.animator->play("DisplayGlove", 0, 0.5f);
  EXPECT_TRUE(r.animator->currentState().isName("DisplayGlove"));
  step();
  EXPECT_FLOAT_EQ(footZ(r), 2.0f);
  EXPECT_FLOAT_EQ(r.animator->currentState().normalizedTime, 0.5f);
  step();
  EXPECT_FLOAT_EQ(footZ(r), 2.5f);

  r.animator->play(Animator::stringToHash("DisplayGlove"), -1, 1.0f);  // the end pose
  step();
  EXPECT_FLOAT_EQ(footZ(r), 4.0f);
  r.animator->play("DisplayGlove");  // no time given: from the start
  step();
  EXPECT_FLOAT_EQ(footZ(r), 0.0f);

  // An unknown state is logged as an error and leaves the current one in place.
  r.animator->play("Nowhere");
  EXPECT_TRUE(r.animator->currentState().isName("DisplayGlove"));
  EXPECT_EQ(log.errors(), 1);
}

// Normalised time counts on past 1 in both cases; the wrap or clamp applies to the pose alone, so
// 1.25 shows 0.25 or 1.0.
TEST_F(AnimTest, LoopingWrapsAndClampedHoldsTheEnd) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "loop" : "clamp");
    auto c = std::make_shared<AnimatorController>();
    c->layer().addState("Run", slide("run", kFoot, 1.0f, 1.0f, loop));
    Rig r = makeRig(c);
    step();
    for (int i = 0; i < 5; ++i) step();  // 1.25 s
    EXPECT_FLOAT_EQ(r.animator->currentState().normalizedTime, 1.25f);
    EXPECT_FLOAT_EQ(footZ(r), loop ? 0.25f : 1.0f);
    world.destroy(*r.root);
  }
}

// After the start frame and one of 0.25 s both feet are at 0.25. Four frozen frames take the
// unscaled one to 1.25, and a frame at half scale then adds 0.125 to the other.
TEST_F(AnimTest, TimeScaleZeroFreezesUnlessUnscaled) {
  auto c = std::make_shared<AnimatorController>();
  c->layer().addState("Run", slide("run", kFoot, 4.0f, 4.0f));
  Rig scaled = makeRig(c, "scaled");
  Rig unscaled = makeRig(c, "unscaled");
  unscaled.animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  step();
  step();
  world.time().timeScale = 0.0f;
  for (int i = 0; i < 4; ++i) step();
  EXPECT_FLOAT_EQ(footZ(scaled), 0.25f);
  EXPECT_FLOAT_EQ(scaled.animator->currentState().normalizedTime, 0.0625f);
  EXPECT_FLOAT_EQ(footZ(unscaled), 1.25f);
  world.time().timeScale = 0.5f;
  step();
  EXPECT_FLOAT_EQ(footZ(scaled), 0.375f);
}

TEST_F(AnimTest, DisabledOrInactiveAnimatorsHoldTheirPose) {
  auto c = std::make_shared<AnimatorController>();
  c->layer().addState("Run", slide("run", kFoot, 4.0f, 4.0f));
  Rig off = makeRig(c, "off");
  Rig hidden = makeRig(c, "hidden");
  step();
  step();
  off.animator->setEnabled(false);
  hidden.root->setActive(false);
  step();
  step();
  // Both had one advancing step before they were switched off: 0.25 s of a 4 s clip is 0.0625.
  EXPECT_FLOAT_EQ(off.animator->currentState().normalizedTime, 0.0625f);
  EXPECT_FLOAT_EQ(hidden.animator->currentState().normalizedTime, 0.0625f);
  EXPECT_FLOAT_EQ(footZ(off), 0.25f);
}

TEST_F(AnimTest, SpeedsMultiply) {
  auto c = std::make_shared<AnimatorController>();
  c->addFloat("pace", 1.0f);
  c->layer().addState("Run", slide("run", kFoot, 8.0f, 8.0f), 2.0f).speedParameter =
      Animator::stringToHash("pace");
  Rig r = makeRig(c);
  r.animator->speed = 0.5f;
  r.animator->setFloat("pace", 3.0f);
  step();
  step();
  EXPECT_FLOAT_EQ(footZ(r), 0.75f);  // 0.25 s × 0.5 × 2 × 3
}

TEST_F(AnimTest, CrossFadeBlendsThenSettles) {
  auto c = std::make_shared<AnimatorController>();
  c->addTrigger("go");
  // A single key holds the foot still, so its position shows the blend weight alone; the set
  // length of 1 s makes normalised time equal to seconds.
  auto hold = [](const char* name, float z) {
    auto clip = std::make_shared<AnimationClip>(name, true);
    clip->position(kFoot, 0.0f, {0, 0, z}).setLength(1.0f);
    return clip;
  };
  c->layer().addState("A", hold("a", 0.0f)).addTransition("B").ifTrigger("go").withDuration(0.5f);
  c->layer().addState("B", hold("b", 2.0f));
  Rig r = makeRig(c);
  step();
  r.animator->setTrigger("go");
  step();  // the fade starts: all A
  EXPECT_TRUE(r.animator->isInTransition());
  EXPECT_TRUE(r.animator->nextState().isName("B"));
  EXPECT_FLOAT_EQ(footZ(r), 0.0f);
  // Half of the 0.5 s fade is over, so the foot is midway between 0 and 2.
  step();
  EXPECT_FLOAT_EQ(footZ(r), 1.0f);
  step();
  EXPECT_FALSE(r.animator->isInTransition());
  EXPECT_TRUE(r.animator->currentState().isName("B"));
  EXPECT_FLOAT_EQ(r.animator->currentState().normalizedTime, 0.5f);  // B ran during the fade
  EXPECT_FLOAT_EQ(footZ(r), 2.0f);

  r.animator->play("A");
  step();
  r.animator->setTrigger("go");
  step();
  ASSERT_TRUE(r.animator->isInTransition());
  r.animator->play("A");  // playing a state directly ends a transition at once
  EXPECT_FALSE(r.animator->isInTransition());
  step();
  EXPECT_FALSE(r.animator->isInTransition());
  EXPECT_FLOAT_EQ(footZ(r), 0.0f);
}

// An event fires once when playback reaches it, even at the very end of a clip, and holding the
// end does not fire it again. The starting point counts as reached too, so the loop's first step
// fires the event at 0.
TEST_F(AnimTest, EventsFireAsThePlaybackPassesThem) {
  auto c = std::make_shared<AnimatorController>();
  auto kick = slide("kick", kFoot, 1.0f);
  kick->event(0.5f, "contact").event(1.0f, "done");
  auto jog = slide("jog", kFoot, 1.0f, 1.0f, true);
  jog->event(0.0f, "step");
  c->layer().addState("Kick", kick);
  c->layer().addState("Jog", jog);
  Rig r = makeRig(c);
  std::vector<std::string> got;
  r.animator->setEventReceiver([&](const std::string& e) { got.push_back(e); });
  for (int i = 0; i < 8; ++i) step();  // to 1.75 s, clamped after 1
  EXPECT_EQ(got, (std::vector<std::string>{"contact", "done"}));

  got.clear();
  r.animator->play("Jog");
  for (int i = 0; i < 9; ++i) step();  // 0 .. 2.0 s: passes start at 0, 1 and 2
  EXPECT_EQ(got, (std::vector<std::string>{"step", "step", "step"}));

  got.clear();
  r.animator->play("Kick", 0, 0.5f);  // starting on an event fires it
  step();
  EXPECT_EQ(got, (std::vector<std::string>{"contact"}));
}

}  // namespace
}  // namespace sh
