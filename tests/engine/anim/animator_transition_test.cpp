/*
 * Checks when an animator leaves a state: on triggers, on parameter conditions, at an exit time,
 * or from any state. The tests build a controller, set parameters, step the world and read the
 * current state. A rig starts in the state that was added first, and its transitions are already
 * tried in the first step. The last two tests cover mistakes: wrong parameter use while running,
 * and content errors that problems() finds in a controller without a rig.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/anim/anim_fixture.h"

namespace sh {
namespace {

using test::AnimTest;

TEST_F(AnimTest, TriggerMovesOnOnceAndIsUsedUp) {
  auto c = std::make_shared<AnimatorController>("Taker");
  c->addTrigger("runStart");
  AnimatorLayer& base = c->layer();
  base.addState("Idle", slide("idle", "Hips", 1.0f, 0.0f, true));
  base.addState("Run", slide("run", "Hips", 1.0f, 0.0f, true));
  // The same trigger leads back: a trigger left set would bounce between the two.
  base.states[0].addTransition("Run").ifTrigger("runStart");
  base.states[1].addTransition("Idle").ifTrigger("runStart");
  ASSERT_TRUE(c->problems().empty());
  Animator& a = *makeRig(c).animator;

  step();
  EXPECT_TRUE(a.currentState().isName("Idle"));
  // getBool reads a trigger too, which shows whether it is still waiting to be used.
  a.setTrigger("runStart");
  EXPECT_TRUE(a.getBool("runStart"));
  step();
  EXPECT_TRUE(a.currentState().isName("Run"));
  EXPECT_FALSE(a.getBool("runStart"));
  step();
  step();
  EXPECT_TRUE(a.currentState().isName("Run"));

  // Set and reset within a frame: nothing happens.
  a.setTrigger(Animator::stringToHash("runStart"));
  a.resetTrigger("runStart");
  step();
  EXPECT_TRUE(a.currentState().isName("Run"));
}

// An unused trigger stays set across state changes: timeToKick, set in Idle, is still there when
// Run can use it, one step after Run is entered.
TEST_F(AnimTest, TriggerWaitsUntilAStateUsesIt) {
  auto c = std::make_shared<AnimatorController>();
  c->addTrigger("timeToKick");
  c->addTrigger("runStart");
  AnimatorLayer& base = c->layer();
  base.addState("Idle").addTransition("Run").ifTrigger("runStart");
  base.addState("Run").addTransition("Kick").ifTrigger("timeToKick");
  base.addState("Kick");
  Animator& a = *makeRig(c).animator;

  a.setTrigger("timeToKick");  // too early: Idle has no use for it
  step();
  EXPECT_TRUE(a.currentState().isName("Idle"));
  EXPECT_TRUE(a.getBool("timeToKick"));
  a.setTrigger("runStart");
  step();
  EXPECT_TRUE(a.currentState().isName("Run"));  // one transition per frame
  step();
  EXPECT_TRUE(a.currentState().isName("Kick"));
  EXPECT_FALSE(a.getBool("timeToKick"));
}

// Greater is strict, so 1 does not pass a test against 1. The parameters start as false and 0,
// which is why the "bool false" case fires with nothing set, and why the last case fails with
// animID at 6 but gkpMirror untouched.
TEST_F(AnimTest, ConditionsOnBoolIntAndFloat) {
  struct Case {
    const char* name;
    std::function<void(AnimatorTransition&)> condition;
    std::function<void(Animator&)> set;
    bool fires;
  };
  const Case cases[] = {
      {"bool true", [](auto& t) { t.ifBool("gkpMirror", true); },
       [](Animator& a) { a.setBool("gkpMirror", true); }, true},
      {"bool true unmet", [](auto& t) { t.ifBool("gkpMirror", true); }, [](Animator&) {}, false},
      {"bool false", [](auto& t) { t.ifBool("gkpMirror", false); }, [](Animator&) {}, true},
      {"int equals", [](auto& t) { t.ifInt("animID", ConditionMode::Equals, 3); },
       [](Animator& a) { a.setInteger("animID", 3); }, true},
      {"int equals other", [](auto& t) { t.ifInt("animID", ConditionMode::Equals, 3); },
       [](Animator& a) { a.setInteger("animID", 5); }, false},
      {"int greater", [](auto& t) { t.ifInt("animID", ConditionMode::Greater, 0); },
       [](Animator& a) { a.setInteger("animID", 1); }, true},
      {"int greater equal", [](auto& t) { t.ifInt("animID", ConditionMode::Greater, 1); },
       [](Animator& a) { a.setInteger("animID", 1); }, false},
      {"int less", [](auto& t) { t.ifInt("animID", ConditionMode::Less, 0); },
       [](Animator& a) { a.setInteger("animID", -1); }, true},
      {"float greater", [](auto& t) { t.ifFloat("blend", ConditionMode::Greater, 0.5f); },
       [](Animator& a) { a.setFloat("blend", 0.75f); }, true},
      {"float less unmet", [](auto& t) { t.ifFloat("blend", ConditionMode::Less, 0.5f); },
       [](Animator& a) { a.setFloat("blend", 0.75f); }, false},
      {"all must hold",
       [](auto& t) {
         t.ifBool("gkpMirror", true);
         t.ifInt("animID", ConditionMode::Equals, 6);
       },
       [](Animator& a) { a.setInteger("animID", 6); }, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = std::make_shared<AnimatorController>();
    c->addBool("gkpMirror");
    c->addInt("animID");
    c->addFloat("blend");
    c->layer().addState("Wait");
    c->layer().addState("Dive");
    // Looked up by index once both states exist; index 0 is Wait, where the rig starts.
    k.condition(c->layer().states[0].addTransition("Dive"));
    Rig r = makeRig(c);
    k.set(*r.animator);
    step();
    EXPECT_EQ(r.animator->currentState().isName("Dive"), k.fires);
    world.destroy(*r.root);
  }
}

// The condition stays true while the dive plays, so toSelf(false) is what keeps the dive from
// starting afresh each frame.
TEST_F(AnimTest, AnyStateTransitionDoesNotRestartItsOwnDestination) {
  auto c = std::make_shared<AnimatorController>();
  c->addInt("animID");
  AnimatorLayer& base = c->layer();
  base.addState("Stand");
  base.addState("DiveLow", slide("low", "Hips", 2.0f));
  base.addAnyStateTransition("DiveLow").ifInt("animID", ConditionMode::Equals, 3).toSelf(false);
  Animator& a = *makeRig(c).animator;
  a.setInteger("animID", 3);
  step();
  EXPECT_TRUE(a.currentState().isName("DiveLow"));
  step();
  step();
  EXPECT_FLOAT_EQ(a.currentState().normalizedTime, 0.25f);  // 0.5 s of a 2 s dive, not restarted
}

// Steps land on 0, 0.25, 0.5 and 0.75, all short of 0.9; the next one reaches 1.0 and moves on.
// The new state is entered at 0, not at the 0.1 by which the exit was overrun.
TEST_F(AnimTest, ExitTimeWaitsForThePlayedFraction) {
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer& base = c->layer();
  base.addState("Kick", slide("kick", "Hips/LegR/FootR", 1.0f)).addTransition("AfterKick").withExitTime(0.9f);
  base.addState("AfterKick");
  Animator& a = *makeRig(c).animator;
  step();  // enters Kick at 0
  for (int i = 0; i < 3; ++i) step();
  EXPECT_TRUE(a.currentState().isName("Kick"));
  EXPECT_FLOAT_EQ(a.currentState().normalizedTime, 0.75f);
  step();  // 1.0 passes 0.9
  EXPECT_TRUE(a.currentState().isName("AfterKick"));
  EXPECT_FLOAT_EQ(a.currentState().normalizedTime, 0.0f);
}

// The exit at 0.75 is offered in the step that reaches it, and the condition must hold at that
// moment. In the first pass go is still false, so setting it at 1.0 has to wait for 1.75, the same
// point of the second pass.
TEST_F(AnimTest, LoopingStateOffersItsExitOncePerPass) {
  auto c = std::make_shared<AnimatorController>();
  c->addBool("go");
  AnimatorLayer& base = c->layer();
  base.addState("Idle", slide("idle", "Hips", 1.0f, 1.0f, true))
      .addTransition("Run")
      .ifBool("go", true)
      .withExitTime(0.75f);
  base.addState("Run");
  Animator& a = *makeRig(c).animator;
  step();
  for (int i = 0; i < 4; ++i) step();  // 1.0: the first pass is over
  a.setBool("go", true);
  step();  // 1.25: not yet at the exit point of the second pass
  step();  // 1.5
  EXPECT_TRUE(a.currentState().isName("Idle"));
  step();  // 1.75
  EXPECT_TRUE(a.currentState().isName("Run"));
}

TEST_F(AnimTest, UnknownParametersAreReportedOnceAndOwnIdsWork) {
  auto c = std::make_shared<AnimatorController>("Background");
  // Replaces the parameter's id, after which the number 5 and the name lead to the same value.
  c->addFloat("cycleOffset").id = 5;
  c->addTrigger("run");
  c->layer().addState("Idle");
  Animator& a = *makeRig(c).animator;

  a.setFloat(5, 0.3f);
  EXPECT_FLOAT_EQ(a.getFloat("cycleOffset"), 0.3f);
  EXPECT_EQ(log.errors(), 0);

  // Three uses of the missing name make one error, and setting the trigger as a bool makes the
  // second. Reading an unknown float gives 0.
  a.setFloat("missing", 1.0f);
  a.setFloat("missing", 2.0f);
  EXPECT_EQ(a.getFloat("missing"), 0.0f);
  a.setBool("run", true);  // a trigger is not a bool
  EXPECT_FALSE(a.getBool("run"));
  EXPECT_EQ(log.errors(), 2);
  EXPECT_TRUE(log.contains("Animator of \"Background\": no parameter \"missing\""));
}

// Each of the four transitions holds one mistake. The list goes by state and then by transition,
// not by order of creation: both later additions to Stand come before the one on Dive.
TEST_F(AnimTest, ProblemsNameContentMistakes) {
  AnimatorController c("Keeper");
  c.addInt("animID");
  c.layer().addState("Stand").addTransition("Dive9").ifInt("animID", ConditionMode::Equals, 9);
  // The parameter exists, but it is an int, so a trigger condition does not fit its type.
  c.layer().addState("Dive").addTransition("Stand").ifTrigger("animID");
  c.layer().states[0].addTransition("Dive").ifBool("gkpMirror", true);
  c.layer().states[0].addTransition("Dive");
  auto p = c.problems();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0], "Base Layer: Stand -> ?: unknown destination state");
  EXPECT_EQ(p[1], "Base Layer: Stand -> Dive: condition on an unknown parameter");
  EXPECT_EQ(p[2], "Base Layer: Stand -> Dive: neither conditions nor exit time");
  EXPECT_EQ(p[3], "Base Layer: Dive -> Stand: condition does not suit parameter \"animID\"");
}

}  // namespace
}  // namespace sh
