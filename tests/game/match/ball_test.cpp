/*
 * Takes the ball through set-up, kick, goal, catch and rebound in a small scene and checks its
 * velocity, the record's counts, the sounds and the log. A test builds its objects inside load(),
 * sets record values or director flags, and runs one frame for the set-ups. It then places the
 * ball by hand, because the set-up drops it on a random spot. The director and ball pointers are
 * filled in the load callback, so a looped test refills them on each pass. The log lives on across
 * loads, which is why looped tests compare counts with a value taken beforehand.
 */
#include <glm/geometric.hpp>

#include "tests/game/match/match_scene.h"

namespace sh {
namespace {

class BallTest : public test::MatchTest {
 protected:
  /// A box collider on its own object: a solid wall or, with `trigger`, a zone.
  static BoxCollider& box(World& w, const std::string& name, const std::string& tag, const glm::vec3& at,
                          const glm::vec3& size, bool trigger) {
    GameObject& o = w.createObject(name);
    o.tag = tag;
    o.transform().localPosition = at;
    BoxCollider& c = o.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }

  /// Runs the set-ups, then rolls the ball from z = 42 towards the goal at 10 m/s.
  void shoot() {
    // The set-up moves the ball to its random spot, so this frame has to pass first or the throw's
    // position would be overwritten.
    loop.runFrames(1);
    throwAgain();
  }
  void throwAgain() {
    Rigidbody& rb = *ball->ballRb;
    // The front of a goal mouth 0.5 deep at z = 45 is 2.75 m ahead, less than 0.3 s at 10 m/s, and
    // y = 1 is the height of the boxes' centres.
    rb.setPosition({0.0f, 1.0f, 42.0f});
    rb.setVelocity({0.0f, 0.0f, 10.0f});
  }
  glm::vec3 ballPosition() const { return ball->transform().position(); }

  ActionManager* director = nullptr;
  Ball* ball = nullptr;
};

// The set-up draws the spot from the world's generator, so a second generator with the same seed
// predicts it. With a = 2 and c = 37 the ball goes to (2, 0.11, 37), the taker to (0.5, 0.9, 34)
// and the defenders to (6, 0.8, 40) and (-2, 0.7, 40). The players start at different heights to
// show that each keeps its own y.
TEST_F(BallTest, SetUpPutsBallTakerAndDefendersAroundOneRandomSpot) {
  for (uint64_t seed : {77u, 78u, 79u, 80u, 81u, 82u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameObject* taker = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    load([&](World& w) {
      director = &makeDirector(w);
      ball = &makeBall(w, {5.0f, 0.11f, 10.0f});
      taker = &w.createObject("Shooter");
      taker->transform().localPosition = {0.0f, 0.9f, 0.0f};
      right = &w.createObject("Defender1");
      right->transform().localPosition = {0.0f, 0.8f, 0.0f};
      left = &w.createObject("Defender2");
      left->transform().localPosition = {0.0f, 0.7f, 0.0f};
      ball->defender1 = right;
      ball->defender2 = left;
    });
    // Level and seed must be in place before the first frame, in which the set-up picks the kick
    // strength and the spot.
    record().gameLevel = 4;
    world.random().seed(seed);
    Random replay;
    replay.seed(seed);
    // The draws have to follow the set-up's order, x before z, or the replay would predict another
    // spot.
    const float a = static_cast<float>(replay.range(-7, 7));
    const float c = static_cast<float>(replay.range(36, 40));

    loop.runFrames(1);

    auto near = [](const glm::vec3& got, const glm::vec3& want) { return glm::distance(got, want) < 1e-5f; };
    EXPECT_TRUE(near(ball->meetingTarget->transform().position(), {a, 0.11f, c}));
    EXPECT_TRUE(near(ballPosition(), {a, 0.11f, c}));
    EXPECT_TRUE(near(taker->transform().position(), {a - 1.5f, 0.9f, c - 3.0f}));
    EXPECT_TRUE(near(right->transform().position(), {a + 4.0f, 0.8f, c + 3.0f}));
    EXPECT_TRUE(near(left->transform().position(), {a - 4.0f, 0.7f, c + 3.0f}));
    Transform* trail = ball->transform().find("Trail");
    ASSERT_NE(trail, nullptr);
    // The renderer is on while its object is off, so the trail stays hidden until the object is
    // activated.
    EXPECT_TRUE(trail->gameObject().getComponent<TrailRenderer>()->enabled());
    EXPECT_FALSE(trail->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ball->kickStrength, 12.4f);
    EXPECT_FALSE(ball->caught);
    EXPECT_EQ(ball->ActionManager.get(), director);
  }
}

TEST_F(BallTest, KickOvershootsTheAimSidewaysAndLaunchesAtStrengthOverMass) {
  for (int level : {0, 4}) {
    SCOPED_TRACE("level " + std::to_string(level));
    GameObject* aim = nullptr;
    load([&](World& w) {
      director = &makeDirector(w);
      ball = &makeBall(w, {0.0f, 0.11f, 38.0f});
      aim = &w.createObject("Target");
      aim->transform().localPosition = {3.0f, 1.5f, 49.0f};
    });
    record().gameLevel = level;
    loop.runFrames(1);
    // Undoes the random placing, so the expected direction can be worked out from fixed points.
    ball->ballRb->setPosition({0.0f, 0.11f, 38.0f});

    const int kicks = log.count("Ball: Kicked");
    ball->KickTheBall();
    loop.runFrames(2);

    const float strength = level == 0 ? 8.0f : 12.4f;
    EXPECT_FLOAT_EQ(ball->kickStrength, strength);
    const glm::vec3 v = ball->ballRb->velocity();
    const glm::vec3 dir = glm::normalize(glm::vec3(3.3f, 1.5f - 0.11f + 1.1f, 11.0f));
    // A tolerance this tight also requires that gravity and drag have not altered the launch speed
    // by now.
    EXPECT_NEAR(glm::length(v), strength / 0.43f, 1e-3f);
    EXPECT_NEAR(v.x / v.z, 3.3f / 11.0f, 1e-4f);  // 3.3, not 3
    EXPECT_NEAR(glm::dot(glm::normalize(v), dir), 1.0f, 1e-5f);
    // The aim is created after the ball and never handed to it, so the ball has to find it by
    // itself.
    EXPECT_EQ(ball->targetTransform.get(), aim);
    EXPECT_TRUE(director->ballKicked);
    EXPECT_EQ(director->shotAnnouncement->text, "");
    EXPECT_TRUE(director->ballKick->isPlaying());
    EXPECT_EQ(log.count("Ball: Kicked"), kicks + 1);
  }
}

// One goal moves the opponent from 1 to 2 and ends a streak of 2 saves. The second throw then
// proves that the same shot cannot count twice.
TEST_F(BallTest, GoalCountsOnceAndSwitchesTheGoalMouthOff) {
  BoxCollider* mouth = nullptr;
  load([&](World& w) {
    director = &makeDirector(w);
    ball = &makeBall(w, {0.0f, 0.11f, 38.0f});
    mouth = &box(w, "GoalMouth", "GoalScoredZone", {0.0f, 1.0f, 45.0f}, {8.0f, 3.0f, 0.5f}, true);
  });
  record().opponentGoals = 1;
  record().consecutiveSaves = 2;
  shoot();
  // The mouth ends at z = 45.25, so beyond 47 the ball has fully crossed it.
  ASSERT_TRUE(runUntil([&] { return ballPosition().z > 47.0f; }));

  EXPECT_EQ(log.count("GOL!"), 1);
  EXPECT_EQ(record().opponentGoals, 2);
  EXPECT_EQ(record().consecutiveSaves, 0);
  EXPECT_TRUE(director->goalScoredInThisShot);
  EXPECT_EQ(director->shotAnnouncement->text, "GOAL!");
  EXPECT_TRUE(director->crowdGoal->isPlaying());
  EXPECT_FLOAT_EQ(director->crowdGoal->volume, 1.0f);
  EXPECT_FALSE(mouth->enabled());

  throwAgain();  // the same ball through the mouth once more
  ASSERT_TRUE(runUntil([&] { return ballPosition().z > 47.0f; }));
  EXPECT_EQ(log.count("GOL!"), 1);
  EXPECT_EQ(record().opponentGoals, 2);
}

TEST_F(BallTest, BallInTheGoalAfterTheSaveIsNoGoalYetTheNetStillSounds) {
  BoxCollider* mouth = nullptr;
  load([&](World& w) {
    director = &makeDirector(w);
    ball = &makeBall(w, {0.0f, 0.11f, 38.0f});
    mouth = &box(w, "GoalMouth", "GoalScoredZone", {0.0f, 1.0f, 45.0f}, {8.0f, 3.0f, 0.5f}, true);
    box(w, "NetSound", "Net", {0.0f, 1.0f, 46.5f}, {8.0f, 3.0f, 0.5f}, true);
  });
  record().opponentGoals = 1;
  // Marks the shot as already saved. It is set before the first frame, so it also has to survive
  // the set-ups.
  director->MissedThisShot = true;
  shoot();
  ASSERT_TRUE(runUntil([&] { return ballPosition().z > 48.0f; }));

  EXPECT_EQ(log.count("GOL!"), 0);
  EXPECT_EQ(record().opponentGoals, 1);
  EXPECT_FALSE(director->goalScoredInThisShot);
  EXPECT_EQ(director->shotAnnouncement->text, "GET READY");
  EXPECT_TRUE(mouth->enabled());
  EXPECT_TRUE(director->netSwoosh->isPlaying());
  EXPECT_FALSE(director->crowdGoal->isPlaying());
}

// The catch makes the ball a kinematic child of the catcher, 0.55 in front of it. After one second
// of game time it is detached in place and pushed back with an impulse of 0.3, which gives 0.3 /
// 0.43, about 0.7 m/s, towards negative z.
TEST_F(BallTest, CaughtBallHangsInTheCatcherForOneSecondThenDropsTowardsThePitch) {
  GameObject* catcher = nullptr;
  BoxCollider* catchZone = nullptr;
  load([&](World& w) {
    director = &makeDirector(w);
    ball = &makeBall(w, {0.0f, 0.11f, 38.0f});
    catchZone = &box(w, "Gloves", "CatchTheBall", {0.5f, 1.0f, 45.0f}, {2.0f, 2.0f, 1.0f}, true);
    catcher = &catchZone->gameObject();
    catcher->addComponent<BoxCollider>().size = {0.1f, 0.1f, 0.1f};  // a second collider stays on
  });
  director->ballKicked = true;
  shoot();
  ASSERT_TRUE(runUntil([&] { return ball->caught; }));
  const double caughtAt = world.time().time;
  // The catcher is neither turned nor scaled, so the local offset can simply be added: (0.5, 1,
  // 45.55).
  const glm::vec3 held = catcher->transform().position() + glm::vec3(0.0f, 0.0f, 0.55f);

  EXPECT_TRUE(ball->ballRb->isKinematic());
  EXPECT_EQ(ball->transform().parentObject(), catcher);
  EXPECT_LT(glm::distance(ball->transform().localPosition.get(), glm::vec3(0.0f, 0.0f, 0.55f)), 1e-6f);
  EXPECT_FALSE(catchZone->enabled());
  // Index 1 is the collider added second; just the one that made the catch may be switched off.
  EXPECT_TRUE(catcher->getComponents<BoxCollider>()[1]->enabled());
  EXPECT_TRUE(ball->missedSoundPlayed);
  EXPECT_TRUE(ball->missedAudio->isPlaying());

  ASSERT_TRUE(runUntil([&] { return world.time().time >= caughtAt + 0.95; }));
  EXPECT_TRUE(ball->ballRb->isKinematic());
  EXPECT_LT(glm::distance(ballPosition(), held), 1e-4f);

  ASSERT_TRUE(runUntil([&] { return !ball->ballRb->isKinematic(); }));
  // The release happens on a frame, so it may miss the full second by up to one and a half frames.
  EXPECT_NEAR(world.time().time - caughtAt, 1.0, 1.5 / 60.0);
  EXPECT_EQ(ball->transform().parentObject(), nullptr);
  EXPECT_LT(glm::distance(ballPosition(), held), 1e-4f);  // dropped where it was held
  const glm::vec3 v = ball->ballRb->velocity();
  EXPECT_NEAR(v.z, -0.3f / 0.43f, 1e-4f);
  EXPECT_NEAR(v.x, 0.0f, 1e-6f);

  loop.runFrames(10);  // coming back, but the catch already made its sound
  EXPECT_LT(ball->ballRb->velocity().z, 0.0f);
  EXPECT_EQ(log.count("Odbitak"), 0);
}

// Both obstacles are solid here, and the ball's own response replaces whatever bounce the physics
// would give: a full stop at the net, 0.1 m/s backwards at the wall.
TEST_F(BallTest, NetStopsTheBallDeadAndAWallSendsItSlowlyBack) {
  struct Case {
    const char* tag;
    glm::vec3 velocity;
  };
  for (const Case& c : {Case{"Net", {0.0f, 0.0f, 0.0f}}, Case{"Wall", {0.0f, 0.0f, -0.1f}}}) {
    SCOPED_TRACE(c.tag);
    load([&](World& w) {
      director = &makeDirector(w);
      ball = &makeBall(w, {0.0f, 0.11f, 38.0f});
      box(w, "Obstacle", c.tag, {0.0f, 1.0f, 45.0f}, {8.0f, 4.0f, 0.2f}, false);
    });
    director->ballKicked = true;
    const int before = log.count(c.tag);
    const int rebounds = log.count("Odbitak");
    shoot();
    ASSERT_TRUE(runUntil([&] { return log.count(c.tag) > before; }));
    EXPECT_LT(glm::distance(ball->ballRb->velocity(), c.velocity), 1e-6f);
    // The tag is a plain C string, so it is wrapped to compare the text and not the pointers.
    if (std::string(c.tag) == "Wall") {
      // The drift back after the kick is a rebound: it sounds, once.
      loop.runFrames(5);
      EXPECT_EQ(log.count("Odbitak"), rebounds + 1);
      EXPECT_TRUE(ball->missedAudio->isPlaying());
    }
  }
}

// Calls the collision handler directly with made-up contacts. Three contact points must give three
// log lines, even for a tag without a sound. Glove and Floor share one source and differ in
// volume, 1.0 against 0.3.
TEST_F(BallTest, EachContactPointLogsTheTagAndPlaysItsSound) {
  load([&](World& w) {
    director = &makeDirector(w);
    ball = &makeBall(w, {0.0f, 0.11f, 38.0f});
  });
  loop.runFrames(1);
  GameObject& other = world.createObject("Other");
  struct Case {
    const char* tag;
    AudioSource* sounding;  // null: silent
    float volume;
  };
  // The table holds raw pointers to this ball's sources, so it can be built only after the load.
  const Case cases[] = {{"goalBar", ball->contactWithBarsAudio.get(), 1.0f},
                        {"Glove", ball->contactWithGoalieAudio.get(), 1.0f},
                        {"Floor", ball->contactWithGoalieAudio.get(), 0.3f},
                        {"Crossbar", nullptr, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ball->contactWithBarsAudio->stop();
    ball->contactWithGoalieAudio->stop();
    // 0.7 is neither expected volume, so a match proves that the handler wrote it.
    ball->contactWithGoalieAudio->volume = 0.7f;
    other.tag = c.tag;
    Collision hit;
    hit.gameObject = &other;
    hit.contacts.resize(3);
    ball->onCollisionEnter(hit);
    EXPECT_EQ(log.count(c.tag), 3);
    // For the silent case the pointer is null and equals neither source, so both must be quiet.
    EXPECT_EQ(ball->contactWithBarsAudio->isPlaying(), c.sounding == ball->contactWithBarsAudio.get());
    EXPECT_EQ(ball->contactWithGoalieAudio->isPlaying(), c.sounding == ball->contactWithGoalieAudio.get());
    if (c.sounding) {
      EXPECT_FLOAT_EQ(c.sounding->volume, c.volume);
    }
  }
}

}  // namespace
}  // namespace sh
