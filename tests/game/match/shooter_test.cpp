/*
 * Drives the penalty taker through a whole shot: the set-up beside the ball, the run-up, the kick
 * when his foot meets the ball, and the fade afterwards. Each test builds a fresh scene with
 * loadShot and then runs one frame, in which the set-up places ball and taker and picks the idle,
 * so nothing about their places holds before that frame. From there the tests step the loop and
 * read state, animator triggers and log lines.
 */
#include <glm/geometric.hpp>

#include "tests/game/match/match_scene.h"

namespace sh {
namespace {

class ShooterTest : public test::MatchTest {
 protected:
  // The extra builder runs last, so it can look up the director, ball and taker by name. Every
  // call points ball and taker at the newly built scene.
  void loadShot(const std::function<void(World&)>& more = {}) {
    load([&](World& w) {
      makeDirector(w);
      ball = &makeBall(w, {0.0f, 0.11f, 38.0f});
      taker = &makeShooter(w, {0.0f, 0.9f, 0.0f});
      if (more) more(w);
    });
  }
  Animator& animator() { return *taker->shooterAnimator; }
  // The taker runs to a spot 0.4 to the side of the ball at his own height, not to the ball
  // itself: a ball at x 2, z 38 gives (1.6, 0.9, 38).
  glm::vec3 runTarget() const {
    const glm::vec3 b = ball->transform().position();
    return {b.x - 0.4f, 0.9f, b.z};
  }

  Ball* ball = nullptr;
  Shooter* taker = nullptr;
};

TEST_F(ShooterTest, SetUpTurnsTowardsTheBallAndPicksAnIdle) {
  const char* idles[] = {"Looking_Around_Idle_01", "Looking_Around_Idle_02", "Idle_Stance_01",
                         "Idle_Stance_02"};
  for (uint64_t seed : {3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    loadShot();
    world.random().seed(seed);
    Random replay;
    replay.seed(seed);
    // Both results are dropped; the draws only advance the generator, so that the third one
    // matches the idle the set-up picks.
    replay.range(-7, 7);  // the ball's spot comes first
    replay.range(36, 40);
    const int idle = replay.range(0, 4);
    loop.runFrames(1);

    EXPECT_EQ(taker->shooterState, "IDLE");
    EXPECT_FLOAT_EQ(taker->runSpeed, 0.15f);
    EXPECT_EQ(taker->Ball.get(), ball);
    EXPECT_TRUE(animator().currentState().isName(idles[idle]));
    // Placed 1.5 to the side and 3 behind the ball, he faces it by turning about the vertical only.
    const glm::vec3 forward = taker->transform().forward();
    EXPECT_LT(glm::distance(forward, glm::normalize(glm::vec3(1.5f, 0.0f, 3.0f))), 1e-5f);
  }
}

TEST_F(ShooterTest, RunUpCreepsOneFrameThenRunsBesideTheBallCallingForTheKick) {
  loadShot();
  loop.runFrames(1);
  // The run ends 0.4 from the ball's centre with a capsule of radius 0.3, so contact could push
  // either of them off the expected path.
  physics.ignoreCollision(*taker->shooterCollider, *ball->getComponent<SphereCollider>());
  const glm::vec3 start = taker->transform().position();

  taker->StartRunningTowardsTheBall();
  EXPECT_TRUE(log.contains("POCNI DA TRCIS!"));
  EXPECT_TRUE(animator().getBool("runStart"));
  EXPECT_EQ(taker->shooterState, "RUN");

  loop.runFrames(1);
  const float dt = 1.0f / 60.0f;
  EXPECT_NEAR(glm::distance(taker->transform().position(), start), 0.15f * dt, 1e-5f);
  EXPECT_FLOAT_EQ(taker->runSpeed, 5.0f);

  // "timeToKick" on every frame spent within 1.5 capsule radii of the run target, and only then.
  int kickCalls = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // Cleared before every frame, so a set trigger can only come from the frame just run.
    animator().resetTrigger("timeToKick");
    const glm::vec3 before = taker->transform().position();
    loop.runFrames(1);
    const glm::vec3 now = taker->transform().position();
    EXPECT_LE(glm::distance(now, before), 5.0f * dt + 1e-5f);
    const bool close = glm::distance(now, runTarget()) < 1.5f * 0.3f;
    EXPECT_EQ(animator().getBool("timeToKick"), close) << "frame " << frame;
    kickCalls += close;
  }
  // The run is about 3.2 long (1.1 across, 3 forward). At 5/60 a frame he comes within 0.45 after
  // some 33 frames, which leaves well over 30 of the 90.
  EXPECT_GT(kickCalls, 30);
  EXPECT_LT(glm::distance(taker->transform().position(), runTarget()), 1e-5f);
  EXPECT_FLOAT_EQ(taker->transform().position().y, 0.9f);
}

TEST_F(ShooterTest, OnlyTheFootMeetingTheBallMakesTheKickThenTheTakerFadesOut) {
  GameObject* foot = nullptr;
  GameObject* cone = nullptr;
  loadShot([&](World& w) {
    foot = &w.createObject("RightFoot");
    foot->transform().localPosition = {0.0f, 5.0f, 0.0f};
    Rigidbody& rb = foot->addComponent<Rigidbody>();
    rb.setKinematic(true);
    SphereCollider& c = foot->addComponent<SphereCollider>();
    c.radius = 0.08f;
    c.isTrigger = true;
    foot->addComponent<ShooterFoot>().shooter = w.find("Shooter");

    // A second body that is not the ball, with gravity off so that it stays where the foot is
    // sent.
    cone = &w.createObject("Cone");
    cone->transform().localPosition = {10.0f, 0.2f, 0.0f};
    cone->addComponent<SphereCollider>().radius = 0.2f;
    cone->addComponent<Rigidbody>().setUseGravity(false);
  });
  loop.runFrames(1);
  // Almost transparent already, so the fade ends within the few frames the last wait allows.
  taker->getComponent<MeshRenderer>()->materials()[0]->setColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.0015f));

  foot->transform().setPosition(cone->transform().position());
  loop.runFrames(3);
  EXPECT_EQ(log.count("SHUTNO LOPTU"), 0);
  EXPECT_EQ(taker->shooterState, "IDLE");

  foot->transform().setPosition(ball->transform().position() + glm::vec3(-0.1f, 0.0f, 0.0f));
  ASSERT_TRUE(runUntil([&] { return taker->shooterState != "IDLE"; }, 5));
  EXPECT_EQ(log.count("SHUTNO LOPTU"), 1);
  EXPECT_EQ(log.count("KICK MOMENT: RightFoot"), 1);
  // The contact comes in the physics step; the taker's own step of that frame makes the kick.
  EXPECT_EQ(log.count("Ball: Kicked"), 1);
  EXPECT_EQ(taker->shooterState, "FADE");
  EXPECT_TRUE(ball->ActionManager->ballKicked);
  ASSERT_TRUE(runUntil([&] { return taker->shooterState == "AFTERKICK"; }, 5));
  EXPECT_FALSE(taker->getComponent<MeshRenderer>()->enabled());
  EXPECT_EQ(log.count("Ball: Kicked"), 1);
}

}  // namespace
}  // namespace sh
