/*
 * Checks how a defender waits, runs to the meeting spot and stops, driven by two outside signals:
 * the taker's shooterState and the director's ballKicked. Tests set these after loadPlayer(),
 * which builds a new scene and runs the set-ups. The status goes from IDLE to RUN to STOP, and
 * animator flags record how the player stopped.
 */
#include <glm/geometric.hpp>

#include "tests/game/match/match_scene.h"

namespace sh {
namespace {

// The spot marker stands high on purpose: players run at its x and z, at their own height.
constexpr glm::vec3 kSpot{0.0f, 5.0f, 38.0f};

class DefenderTest : public test::MatchTest {
 protected:
  // Taker, spot and defender are built together, and the speed is set before the first frame. That
  // frame leaves the defender idle and facing the spot.
  void loadPlayer(const glm::vec3& at, float runSpeed) {
    load([&](World& w) {
      director = &makeDirector(w);
      GameObject& spot = w.createObject("MeetingTarget");
      spot.transform().localPosition = kSpot;
      GameObject& takerObject = w.createObject("Shooter");
      taker = &takerObject.addComponent<Shooter>();
      player = &makeDefender(w, "Defender1", at, spot, &takerObject);
      player->runSpeed = runSpeed;
    });
    loop.runFrames(1);
  }
  bool trigger(const char* name) { return player->defenderAnimator->getBool(name); }
  glm::vec3 position() const { return player->transform().position(); }
  // Measures along the ground by giving the spot the player's height; its real y of 5 would add to
  // the distance.
  float toSpot() const { return glm::distance(position(), glm::vec3(kSpot.x, position().y, kSpot.z)); }

  ActionManager* director = nullptr;
  Shooter* taker = nullptr;
  Defender* player = nullptr;
};

TEST_F(DefenderTest, WaitsFacingTheSpotThenRunsAtTheTakersSpeedFactorTimesThirty) {
  loadPlayer({10.0f, 0.0f, 38.0f}, 0.1f);
  EXPECT_EQ(player->defenderStatus, "IDLE");
  EXPECT_EQ(player->ActionManager.get(), director);
  EXPECT_LT(glm::distance(player->transform().forward(), glm::vec3(-1.0f, 0.0f, 0.0f)), 1e-5f);
  loop.runFrames(10);
  EXPECT_EQ(player->defenderStatus, "IDLE");
  EXPECT_FALSE(trigger("run"));

  taker->shooterState = "RUN";
  // This frame changes the status without moving. A step here would be 0.05 m and leave the player
  // at 6.95 instead of 7 below.
  loop.runFrames(1);
  EXPECT_EQ(player->defenderStatus, "RUN");
  EXPECT_TRUE(trigger("run"));
  const glm::quat facing = player->transform().rotation();

  loop.runFrames(60);  // one second at 0.1 × 30
  EXPECT_NEAR(position().x, 7.0f, 1e-3f);
  EXPECT_FLOAT_EQ(position().y, 0.0f);
  EXPECT_FLOAT_EQ(position().z, 38.0f);
  EXPECT_EQ(player->transform().rotation(), facing);
  EXPECT_EQ(player->defenderStatus, "RUN");
}

// Before the kick a player within 3 of the spot tackles. After it the limit is 5, with walk and
// backToIdle set, and a tackle is added within 3. At runSpeed 10 one frame covers 300 / 60 = 5 m,
// more than the 4 m left, so the step has to be cut at the spot.
TEST_F(DefenderTest, StopRulesBeforeAndAfterTheKick) {
  struct Case {
    const char* name;
    float distance;
    float runSpeed;
    bool kicked;
    bool tackle, walk, backToIdle;
  };
  const Case cases[] = {
      {"starts within 3", 2.5f, 0.1f, false, true, false, false},
      {"fast, no overshoot", 4.0f, 10.0f, false, true, false, false},
      {"kicked, within 5", 4.5f, 0.1f, true, false, true, true},
      {"kicked, within 3", 2.0f, 0.01f, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadPlayer({0.0f, 0.0f, kSpot.z - c.distance}, c.runSpeed);
    director->ballKicked = c.kicked;
    taker->shooterState = "RUN";
    loop.runFrames(2);  // the idle frame that sees the run, then the first running frame
    EXPECT_EQ(player->defenderStatus, "STOP");
    EXPECT_EQ(trigger("tackle"), c.tackle);
    EXPECT_EQ(trigger("walk"), c.walk);
    EXPECT_EQ(trigger("backToIdle"), c.backToIdle);
    EXPECT_LE(position().z, kSpot.z);  // never past the spot
    EXPECT_FLOAT_EQ(position().y, 0.0f);

    const glm::vec3 stopped = position();
    loop.runFrames(30);
    EXPECT_EQ(position(), stopped);
    EXPECT_EQ(player->defenderStatus, "STOP");
  }
}

TEST_F(DefenderTest, AfterTheKickTheSpeedDecaysUntilThePlayerStops) {
  // 500 m is far too long to cover: at 4.5 m/s or less the player runs under 17 m in these frames,
  // so the speed alone can stop him.
  loadPlayer({0.0f, 0.0f, kSpot.z - 500.0f}, 0.15f);
  director->ballKicked = true;
  taker->shooterState = "RUN";
  loop.runFrames(1);
  ASSERT_EQ(player->defenderStatus, "RUN");
  // The frame that starts the run does not slow him. After 219 factors of 0.995 the speed is about
  // 0.05004, just above the limit of 0.05.
  loop.runFrames(219);
  EXPECT_EQ(player->defenderStatus, "RUN");
  EXPECT_GE(player->runSpeed, 0.05f);
  EXPECT_TRUE(trigger("walk"));
  loop.runFrames(1);  // 0.15 × 0.995^220 ≈ 0.0497
  EXPECT_EQ(player->defenderStatus, "STOP");
  EXPECT_LT(player->runSpeed, 0.05f);
  EXPECT_TRUE(trigger("backToIdle"));
  EXPECT_FALSE(trigger("tackle"));
  EXPECT_GT(toSpot(), 5.0f);
}

TEST_F(DefenderTest, PlayerThatMissedTheRunStaysIdleUntilEnabledAgain) {
  loadPlayer({8.0f, 0.0f, 38.0f}, 0.1f);
  taker->shooterState = "KICK";
  loop.runFrames(30);
  EXPECT_EQ(player->defenderStatus, "IDLE");
  EXPECT_FALSE(trigger("run"));

  // Forces another status first, so that IDLE afterwards can come only from enabling the player
  // again.
  player->defenderStatus = "STOP";
  player->setEnabled(false);
  player->setEnabled(true);
  EXPECT_EQ(player->defenderStatus, "IDLE");
}

}  // namespace
}  // namespace sh
