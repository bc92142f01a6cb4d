/*
 * Follows the lesson card from outside, through its headline, the finger's picture and the
 * positions of finger and target. One test covers which lesson is chosen, two run the saving and
 * the shooting lesson through a full cycle until they start again, and the last calls the sway
 * step by hand. What the choice depends on is written to the persistent record before enter(),
 * which already runs the frame in which the lesson starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/tutorial/lesson_scene.h"

namespace sh {
namespace {

class TutorialTest : public test::LessonTest {
 protected:
  // Runs until the headline reads `text`; returns the game time it took, or -1.
  double secondsUntilHeadline(const std::string& text, double limit = 10.0) {
    // Game time, not real time, so a pause would not count towards a lesson step.
    const double from = world.time().time;
    const bool reached =
        loop.runUntil([&] { return headline() == text; }, static_cast<long long>(limit * 60.0));
    return reached ? world.time().time - from : -1.0;
  }
};

TEST_F(TutorialTest, LessonFollowsSceneShotAndWhetherTheTutorialWasSeen) {
  // Once the tutorial was seen, or outside the match, the scene's own mode decides: "Action" at
  // shot 1 with kDefendTut still teaches saving. An empty or unknown mode such as "anything" gives
  // no lesson.
  struct Case {
    const char* scene;
    bool seen;
    int shot;
    const char* sceneMode;
    const char* lesson;  // nullptr: the card switches itself off
  } cases[] = {
      // In the match the first two shots of a new player teach saving, whatever the scene set:
      // the player never shoots there.
      {"Action", false, 0, "", kDefendTut},
      {"Action", false, 0, kShootTut, kDefendTut},
      {"Action", false, 1, "", kDefendTut},
      {"Action", false, 2, "", nullptr},
      {"Action", true, 0, "", nullptr},
      {"Action", true, 1, kDefendTut, kDefendTut},
      {"Practice", true, 0, kShootTut, kShootTut},
      {"Practice", false, 0, "", nullptr},
      {"Practice", false, 0, "anything", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " shot " + std::to_string(c.shot) + " mode " + c.sceneMode);
    // The record outlives the scene change, so both values are written anew for every case and
    // before the scene is entered.
    record().tutorialShown = c.seen;
    record().shotNum = c.shot;
    Tutorial& t = enter(c.scene, c.sceneMode);
    EXPECT_EQ(t.gameObject().activeSelf(), c.lesson != nullptr);
    if (!c.lesson) continue;
    EXPECT_EQ(t.tutMode, c.lesson);
    EXPECT_EQ(headline(), c.lesson == std::string(kDefendTut) ? "HOW TO SAVE?" : "HOW TO SHOOT?");
  }
}

TEST_F(TutorialTest, SavingLessonShowsTheTargetThenTapsItAndStartsAgain) {
  record().shotNum = 0;
  enter("Action");
  const glm::vec2 pointerStart = local(lesson().tutPointer);
  const glm::vec2 targetAt = local(lesson().tutTarget);
  EXPECT_EQ(headline(), "HOW TO SAVE?");
  EXPECT_FALSE(targetShown());

  world.time().timeScale = 0.0f;  // the how-to-play panel's pause holds the lesson where it is
  loop.simulate(3.0);
  EXPECT_EQ(headline(), "HOW TO SAVE?");
  EXPECT_EQ(lesson().tutorialPhase, 0);
  world.time().timeScale = 1.0f;

  EXPECT_NEAR(secondsUntilHeadline("WAIT TO SEE THE TARGET"), 1.0, 0.05);
  EXPECT_TRUE(targetShown());
  EXPECT_FALSE(pressing());
  EXPECT_EQ(local(lesson().tutPointer), pointerStart);

  EXPECT_NEAR(secondsUntilHeadline("TAP THE TARGET"), 1.5, 0.05);
  EXPECT_TRUE(pressing());
  EXPECT_EQ(local(lesson().tutPointer), targetAt + glm::vec2(Tutorial::kTapOffsetX, 0.0f));
  EXPECT_EQ(local(lesson().tutTarget), targetAt);  // the target never moves in this lesson
  loop.simulate(0.55);
  EXPECT_FALSE(pressing());
  EXPECT_EQ(headline(), "TAP THE TARGET");

  // The 0.55 s already run belong to this step, so the tap lasts about 0.55 + 1.95 = 2.5 s and the
  // whole cycle 1.0 + 1.5 + 2.5 = 5 s.
  EXPECT_NEAR(secondsUntilHeadline("HOW TO SAVE?"), 2.0 - 0.05, 0.1);
  EXPECT_EQ(lesson().tutorialPhase, 0);
  EXPECT_FALSE(targetShown());
  EXPECT_EQ(local(lesson().tutPointer), pointerStart);
}

TEST_F(TutorialTest, ShootingLessonSwaysThreeTimesThenClimbsTwiceThenStartsAgain) {
  record().tutorialShown = true;
  enter("Practice", kShootTut);
  const glm::vec2 targetStart = local(lesson().tutTarget);
  const glm::vec2 pointerStart = local(lesson().tutPointer);
  const float limit = static_cast<float>(Tutorial::targetXLimit);

  // What is seen under one headline: pressing is taken at its first frame, climbed and endOffset
  // keep the value of the last frame, farthest keeps the maximum.
  struct Stage {
    std::string headline;
    bool pressing = false;
    int reversals = 0;
    float climbed = 0.0f, farthest = 0.0f, endOffset = 0.0f;
  };
  std::vector<Stage> stages;
  float lastX = targetStart.x, lastStep = 0.0f;
  // Stops as soon as the fourth headline has been seen for one frame, which is enough to show the
  // restart; 720 frames are the upper bound.
  for (int frame = 0; frame < 60 * 12 && stages.size() < 4; ++frame) {
    if (stages.empty() || stages.back().headline != headline()) {
      stages.push_back({headline(), pressing()});
      // Forgetting the last step keeps a turn that falls between two headlines from counting for
      // the new one.
      lastStep = 0.0f;
    }
    Stage& s = stages.back();
    const glm::vec2 at = local(lesson().tutTarget);
    const float step = at.x - lastX;
    // A turn is a change of sign between two moving steps, such as +6 then -6. Frames without
    // sideways movement are passed over, so a turn with a standstill in it still counts once.
    if (step != 0.0f && lastStep != 0.0f && (step > 0.0f) != (lastStep > 0.0f)) ++s.reversals;
    if (step != 0.0f) lastStep = step;
    lastX = at.x;
    s.climbed = at.y - targetStart.y;
    s.farthest = std::max(s.farthest, std::abs(at.x - targetStart.x));
    s.endOffset = std::abs(at.x - targetStart.x);
    EXPECT_EQ(local(lesson().tutPointer), pointerStart);  // only the finger's picture changes
    loop.runFrames(1);
  }
  ASSERT_EQ(stages.size(), 4u);
  EXPECT_EQ(stages[0].headline, "HOW TO SHOOT?");
  EXPECT_EQ(stages[0].reversals, 3);
  EXPECT_FLOAT_EQ(stages[0].climbed, 0.0f);
  EXPECT_EQ(stages[1].headline, "PRESS AND HOLD");
  EXPECT_TRUE(stages[1].pressing);
  EXPECT_EQ(stages[1].reversals, 2);
  EXPECT_GT(stages[1].climbed, 20.0f);
  for (const Stage& s : {stages[0], stages[1]}) {
    EXPECT_LT(s.endOffset, 0.7f * limit);  // each sway ends back near the middle
    EXPECT_LT(s.farthest, limit + 15.0f);
  }
  EXPECT_EQ(stages[2].headline, "RELEASE TO KICK");
  EXPECT_FALSE(stages[2].pressing);
  EXPECT_EQ(stages[2].reversals, 0);
  EXPECT_EQ(stages[3].headline, "HOW TO SHOOT?");
  EXPECT_EQ(local(lesson().tutTarget).y, targetStart.y);  // the climb is undone at the reset
}

TEST_F(TutorialTest, ALongStepPastTheLimitReversesTheSwayOnce) {
  record().tutorialShown = true;
  Tutorial& t = enter("Practice", "");  // no lesson runs; the steps are taken by hand
  t.targetStartX = 0.0f;
  t.tutTarget->transform().localPosition = {0.0f, 0.0f, 0.0f};
  // Set by hand and kept, since no frame runs between the calls.
  world.time().deltaTime = 0.3f;  // 120 units in one step
  t.targetMovement(5, 0.0f);
  EXPECT_EQ(t.targetXDirection, -1);
  EXPECT_EQ(t.targetCounter, 1);
  world.time().deltaTime = 0.02f;
  // A check of the position alone would turn the sway round again on each of these steps and raise
  // the counter; the direction and the count must stay as they are.
  for (int i = 0; i < 3; ++i) t.targetMovement(5, 0.0f);  // still beyond the limit, going back
  EXPECT_EQ(t.targetXDirection, -1);
  EXPECT_EQ(t.targetCounter, 1);
  // 120 units in 0.3 s is 400 a second, so 0.02 s moves 8: the target goes 120, 112, 104, 96.
  EXPECT_NEAR(t.tutTarget->transform().localPosition.get().x, 120.0f - 3 * 8.0f, 1e-3f);
}

}  // namespace
}  // namespace sh
