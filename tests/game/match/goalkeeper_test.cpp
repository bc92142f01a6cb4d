/*
 * Checks how the keeper turns a tap into a dive, first through the two static calculations and
 * then in the keeper scene. There a tap places and shows the marker, and the dive starts once both
 * a tap and the kick have happened, in either order, unless the match has ended. The scene tests
 * run one frame first so the keeper's set-up is done before input arrives. Dives are counted from
 * log lines, so the logged text is part of what these tests rely on.
 */
#include "game/match/goalkeeper.h"

#include <gtest/gtest.h>

#include "tests/game/match/keeper_scene.h"
#include "tests/support/vec_expect.h"

namespace sh {
namespace {

using test::expectNear;

TEST(DiveImpulseTest, SideAndLiftFollowTheMarker) {
  struct Case {
    const char* what;
    glm::vec3 keeper;
    float height;
    glm::vec3 marker;
    glm::vec3 impulse;
  };
  // The expected values follow from the hip point, a tenth of the height above the keeper's
  // origin. In the first row dy = 0.5 - 0.2 = 0.3, so the lift is 170 + 170 * 0.3 = 221 and the
  // side is 204 * 1 * 0.75 * 1.5 = 229.5. The side is clamped to 750 before the factors apply,
  // which is why the post gives 562.5.
  const Case cases[] = {
      {"near and low: 204, x0.75 for dy > 0, x1.5 near the body",
       {0, 0, 40},
       2,
       {1, 0.5f, 40},
       {229.5f, 221, 0}},
      {"the post, dy = 1: 754.8 clamped to 750, x0.75 only",
       {0, 0, 40},
       2,
       {3.7f, 1.2f, 40},
       {562.5f, 340, 0}},
      {"the other post", {0, 0, 40}, 2, {-3.7f, 1.2f, 40}, {-562.5f, 340, 0}},
      {"below the hip point: no x0.75, far: no x1.5", {0, 0, 40}, 2, {3.7f, 0.11f, 40}, {750, 154.7f, 0}},
      {"below the hip point and near: x1.5 only", {0, 0, 40}, 2, {1, 0.1f, 40}, {306, 153, 0}},
      {"dy just reaches 0.8: no x1.5", {0, 0, 40}, 2, {1, 1.0f, 40}, {153, 306, 0}},
      {"measured from an off-centre keeper", {1, 0.5f, 40}, 1.8f, {0, 1.5f, 40}, {-153, 309.4f, 0}},
  };
  for (const Case& c : cases) {
    const Goalkeeper::DiveImpulse d = Goalkeeper::diveImpulse(c.keeper, c.marker, c.height);
    expectNear(d.impulse, c.impulse, 1e-3f, c.what);
    // The point where the impulse acts is the hip point itself, so it moves with the keeper and
    // not with the marker.
    expectNear(d.point, {c.keeper.x, c.keeper.y + 0.1f * c.height, c.keeper.z}, 1e-5f, c.what);
  }
}

TEST(DiveAnimationTest, ChoiceFollowsTheMarkerRegion) {
  struct Case {
    glm::vec2 marker;
    int animID;
    bool mirror;
  };
  // Several rows sit on region edges: x = 0.5 is still central while 0.6 is not, x = 2.0 gives 5
  // while 2.5 gives 3, and y = 0.7 gives 6 while 0.69 gives 5. Mirroring runs the other way for 3:
  // it is mirrored on the negative side, while 5 and 6 are mirrored on the positive one.
  const Case cases[] = {
      {{0.5f, 0.8f}, 2, true},  {{-0.5f, 0.7f}, 0, false}, {{0.6f, 0.7f}, 6, true},
      {{-2.5f, 0.3f}, 3, true}, {{1.5f, 0.3f}, 5, true},   {{0.0f, 1.2f}, 1, false},
      {{0.2f, 1.0f}, 2, true},  {{-0.3f, 0.4f}, 0, false}, {{2.5f, 0.3f}, 3, false},
      {{2.0f, 0.3f}, 5, true},  {{-0.6f, 2.0f}, 6, false}, {{-1.0f, 0.69f}, 5, false},
  };
  for (const Case& c : cases) {
    const Goalkeeper::DiveAnimation a = Goalkeeper::diveAnimation({c.marker, 40.0f});
    EXPECT_EQ(a.animID, c.animID) << c.marker.x << ", " << c.marker.y;
    EXPECT_EQ(a.mirror, c.mirror) << c.marker.x << ", " << c.marker.y;
  }
}

using GoalkeeperTest = test::KeeperScene;

TEST_F(GoalkeeperTest, TapThenKickDivesTowardsTheMarker) {
  loop.runFrames(1);
  tapAt(screenOf(1.0f, 0.5f));
  EXPECT_TRUE(marker->enabled());
  expectNear(markerPosition(), {1.0f, 0.5f, kGoalZ}, 1e-3f, "marker under the tap");
  // Before the kick a tap only aims; the body must stay at rest.
  EXPECT_FALSE(goalkeeper->goalieDiveStarted);
  EXPECT_EQ(body_->velocity(), glm::vec3(0.0f));

  kick();
  EXPECT_TRUE(goalkeeper->goalieDiveStarted);
  // Impulse (229.5, 221, 0) on 100 kg.
  expectNear(body_->velocity(), glm::vec3(229.5f, 221.0f, 0.0f) / kMass, 1e-3f, "dive velocity");
  EXPECT_FALSE(marker->enabled());
  EXPECT_FALSE(footsteps->enabled());
  EXPECT_EQ(animator->getInteger("animID"), 5);
  EXPECT_TRUE(animator->getBool("gkpMirror"));
  // The search text spans three log lines, so it checks their order and that nothing was logged in
  // between.
  EXPECT_NE(log.joined().find("Goalie Target: (1.00, 0.50, 40.00)\n"
                              "targetGoalie.position: (1.00, 0.50, 40.00)\n"
                              "Vreme za paradu: True, 5"),
            std::string::npos)
      << log.joined();
}

TEST_F(GoalkeeperTest, TapsOutsideTheGoalAreClampedAndTheDiveUsesTheClampedMarker) {
  struct Case {
    glm::vec2 screen;
    glm::vec2 expected;
  };
  loop.runFrames(1);
  // The rows cover two screen corners and one coordinate out of range at a time, showing that x is
  // held to ±3.7 and y to 0.11..2.6 independently. The last row leaves the marker at (3.7, 1.2),
  // which the dive below uses.
  for (const Case& c :
       {Case{{0, 0}, {-3.7f, 0.11f}}, Case{{1280, 720}, {3.7f, 2.6f}},
        Case{screenOf(-0.4f, -1.0f), {-0.4f, 0.11f}}, Case{screenOf(9.0f, 1.2f), {3.7f, 1.2f}}}) {
    tapAt(c.screen);
    expectNear(markerPosition(), {c.expected, kGoalZ}, 1e-3f, "clamped marker");
  }
  kick();
  // The post at dy = 1 above the hip point: (562.5, 340, 0).
  expectNear(body_->velocity(), glm::vec3(562.5f, 340.0f, 0.0f) / kMass, 1e-3f, "dive to the post");
  EXPECT_EQ(animator->getInteger("animID"), 6);
}

TEST_F(GoalkeeperTest, WithoutATapTheKeeperNeverDives) {
  loop.runFrames(1);
  director->ballKicked = true;
  loop.runFrames(30);
  EXPECT_FALSE(goalkeeper->playerTouch);
  EXPECT_FALSE(goalkeeper->goalieDiveStarted);
  EXPECT_FALSE(marker->enabled());
  EXPECT_EQ(body_->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(dives(), 0);
  // -1 is the scene's initial value, so no animation was chosen.
  EXPECT_EQ(animator->getInteger("animID"), -1);
}

TEST_F(GoalkeeperTest, OfTwoTapsBeforeTheKickTheSecondWins) {
  loop.runFrames(1);
  tapAt(screenOf(-2.5f, 0.3f));
  tapAt(screenOf(1.5f, 0.3f));
  expectNear(markerPosition(), {1.5f, 0.3f, kGoalZ}, 1e-3f, "second tap");
  EXPECT_EQ(dives(), 0);
  kick();
  EXPECT_EQ(dives(), 1);
  // The first tap would have sent the keeper to negative x with animation 3, so the sign and the
  // logged 5 both identify the second tap.
  EXPECT_GT(body_->velocity().x, 0.0f);
  EXPECT_TRUE(log.contains("Vreme za paradu: True, 5")) << log.joined();
}

TEST_F(GoalkeeperTest, ATapAfterTheKickDivesAtOnceAndLaterTapsAreIgnored) {
  loop.runFrames(1);
  director->ballKicked = true;
  loop.runFrames(3);
  loop.press(screenOf(-2.5f, 0.3f));
  // The dive is expected in the frame of the press, before the release is seen.
  loop.runFrames(1);
  EXPECT_TRUE(goalkeeper->goalieDiveStarted);
  EXPECT_TRUE(log.contains("Vreme za paradu: True, 3")) << log.joined();
  const glm::vec3 afterDive = body_->velocity();
  EXPECT_LT(afterDive.x, 0.0f);
  loop.release(screenOf(-2.5f, 0.3f));
  loop.runFrames(1);

  tapAt(screenOf(2.0f, 2.0f));
  EXPECT_FALSE(marker->enabled());
  expectNear(markerPosition(), {-2.5f, 0.3f, kGoalZ}, 1e-3f, "marker stays");
  EXPECT_EQ(dives(), 1);
  // Gravity is off in the scene, so the velocity stays as it was unless another impulse is
  // applied.
  expectNear(body_->velocity(), afterDive, 1e-4f, "no second impulse");
}

TEST_F(GoalkeeperTest, NoDiveOnceTheMatchHasEnded) {
  loop.runFrames(1);
  director->matchEnded = true;
  tapAt(screenOf(1.0f, 1.0f));
  kick();
  loop.runFrames(5);
  // The tap is still taken and the marker shown after the end of the match; it is the dive alone
  // that is held back.
  EXPECT_TRUE(goalkeeper->playerTouch);
  EXPECT_TRUE(marker->enabled());
  EXPECT_FALSE(goalkeeper->goalieDiveStarted);
  EXPECT_EQ(dives(), 0);
  EXPECT_EQ(body_->velocity(), glm::vec3(0.0f));
}

TEST_F(GoalkeeperTest, StartUpFindsItsCollaboratorsAndKeepsTheWallsOff) {
  loop.runFrames(1);
  // The scene assigns just the base, the footsteps and the camera, so the references checked here
  // were filled in by the keeper's own set-up.
  EXPECT_EQ(goalkeeper->goalkeeperRb.get(), body_);
  EXPECT_EQ(goalkeeper->targetTr.get(), world.find("Target"));
  EXPECT_EQ(goalkeeper->targetGoalie.get(), world.find("GoalieTarget"));
  EXPECT_EQ(goalkeeper->ActionManager.get(), director);
  EXPECT_EQ(goalkeeper->persistent.get(), manager);
  EXPECT_EQ(goalkeeper->goalkeeperAnimator.get(), animator);

  // One box on the root plus a box and a capsule for each of the two sides. The posts are
  // grandchildren, so a search of direct children alone would miss them.
  ASSERT_EQ(wallColliders.size(), 5u);
  for (Collider* wall : wallColliders) {
    EXPECT_TRUE(physics.isIgnoringCollision(*wall, *ownBox));
    EXPECT_TRUE(physics.isIgnoringCollision(*wall, *ownCapsule));
    // The footsteps collider is left out of the ignored pairs, although it sits on a child of the
    // keeper.
    EXPECT_FALSE(physics.isIgnoringCollision(*wall, *footsteps));
  }
}

}  // namespace
}  // namespace sh
