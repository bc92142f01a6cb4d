/*
 * Checks how the aim of a shot is drawn, shown and hidden again. The first frame after loadShot
 * does the set-up and takes one aim; aimAgain repeats just that step, and replayAim predicts its
 * result from the same seed. The later tests let the shot sequence go on, through the pause and
 * the run-up to the reveal of both markers, and then fade them by setting the director's
 * ballKicked. Record values that the set-up reads have to be written between loadShot and that
 * first frame.
 */
#include <cmath>
#include <glm/geometric.hpp>

#include "game/match/vector_text.h"
#include "tests/game/match/match_scene.h"

namespace sh {
namespace {

// The height matters as well as the place: the lowest aim is worked out from the y the aim point
// has before the draw.
constexpr glm::vec3 kAimStart{0.0f, 0.5f, 49.0f};

class TargetTest : public test::MatchTest {
 protected:
  /// Director, ball, taker, the aim point with its zone, and the two cameras.
  void loadShot() {
    load([&](World& w) {
      director = &makeDirector(w);
      ball = &makeBall(w, {0.0f, 0.11f, 38.0f});
      taker = &makeShooter(w, {0.0f, 0.9f, 0.0f});
      w.find("Ball")->getComponent<SphereCollider>()->setEnabled(false);  // the run-up passes through

      GameObject& aim = w.createObject("Target");
      aim.transform().localPosition = kAimStart;
      auto glow = std::make_shared<Material>("Aim");
      glow->renderMode = RenderMode::Transparent;
      aim.addComponent<MeshRenderer>(Mesh::sphere(0.2f), glow);
      aim.addComponent<SphereCollider>().radius = 0.2f;
      aim.addComponent<Fade>();
      w.createObject("Hint", &aim).addComponent<SpriteRenderer>();
      target = &aim.addComponent<Target>();

      GameObject& zone = w.createObject("TargetZone");
      zone.transform().localPosition = {0.0f, 0.02f, 40.0f};
      auto mark = std::make_shared<Material>("Zone");
      mark->renderMode = RenderMode::Transparent;
      zone.addComponent<MeshRenderer>(Mesh::plane(1.0f, 1.0f, 1), mark);
      zone.addComponent<Fade>();
      target->TargetZone = zone;
      // The two cameras stand apart on purpose: the aim's screen point is taken through this one
      // and turned back into a world point through the main one, so mixing them up would move the
      // zone.
      target->targetCamera = &makeCamera(w, "TargetCamera", {0.0f, 1.6f, 30.0f}, {0.0f, 1.0f, 49.0f});
      makeCamera(w, "MainCamera", {1.0f, 4.0f, 28.0f}, {0.0f, 0.0f, 45.0f}, "MainCamera");
    });
  }

  void setOpponentStrength(int s) {
    // Strength is kept as text in column 1 of the opponent's row, so the opponent index must be
    // valid before this is called.
    record().teamsArr[static_cast<size_t>(record().opponentTeamIndex)][1] = std::to_string(s);
  }

  /// Takes the aim once more from the scene height, without letting its shot sequence run.
  glm::vec3 aimAgain() {
    // Taking an aim moves the object and clears targetActive, so both are put back first. Without
    // the reset the lower height bound would start from the previous aim.
    target->transform().setPosition(kAimStart);
    target->targetActive = true;
    loop.runFrames(1);
    target->stopAllRoutines();
    return target->transform().position();
  }

  MeshRenderer& aimRenderer() { return *target->getComponent<MeshRenderer>(); }
  MeshRenderer& zoneRenderer() { return *target->TargetZone->getComponent<MeshRenderer>(); }
  float takerToBall() const {
    // A distance in space, so the 0.79 between the taker's and the ball's centre heights counts
    // too, as it does in startDistanceShooterBall.
    return glm::distance(taker->transform().position(), ball->transform().position());
  }

  ActionManager* director = nullptr;
  Ball* ball = nullptr;
  Shooter* taker = nullptr;
  Target* target = nullptr;
};

TEST(VectorTextTest, TwoDecimalsInBrackets) {
  EXPECT_EQ(vectorText(glm::vec3(1.0f, -2.5f, 0.004f)), "(1.00, -2.50, 0.00)");
  // A small negative that rounds to zero must lose its sign: -0.001 prints as 0.00, not -0.00.
  EXPECT_EQ(vectorText(glm::vec3(-0.001f, 123.456f, 7.0f)), "(0.00, 123.46, 7.00)");
}

TEST_F(TargetTest, SetUpHidesBothMarkersAndMeasuresTheRunUp) {
  loadShot();
  record().hideShotIndicator = true;
  loop.runFrames(1);
  EXPECT_FALSE(target->showShotIndicator);
  EXPECT_FALSE(target->targetActive);  // the aim is taken in the same first frame
  EXPECT_FALSE(aimRenderer().enabled());
  EXPECT_FALSE(zoneRenderer().enabled());
  EXPECT_EQ(target->Ball.get(), ball);
  EXPECT_EQ(target->shooter.get(), taker);
  EXPECT_EQ(target->ActionManager.get(), director);
  // The terms are the side offset, the distance behind the ball and the height difference 0.9 -
  // 0.11, about 3.45 in all.
  EXPECT_NEAR(target->startDistanceShooterBall, std::sqrt(1.5f * 1.5f + 3.0f * 3.0f + 0.79f * 0.79f), 1e-4f);
}

// The aim as the rules read, replayed on a generator of its own.
struct Replayed {
  float x, y;
  // The draw that decides on a central shot, returned so that a test can search for seeds landing
  // right at its bound.
  int e;
};
// Each draw advances the generator, so the calls must keep this order and the conditional ones
// must stay conditional, or every later value shifts.
Replayed replayAim(uint64_t seed, int strength, int level, float kick) {
  Random r;
  r.seed(seed);
  const float s = static_cast<float>(strength);
  const int b = r.range(0, 100);
  // Runs from 1 at strength 0 to 0 at strength 100, narrowing the wide range from ±5 to ±4 and
  // lowering the top from 3.0 to 2.7.
  const float d = 1.0f - 0.01f * s;
  float x = r.range(-(d + 4.0f), d + 4.0f);
  // At strength 80 the left side is 24, so b from 0 to 23 gives a corner: 24 shots in 100.
  if (0.3f * s > static_cast<float>(b)) x = r.range(0, 2) == 1 ? 3.0f : -3.0f;
  const int e = r.range(0, 100);
  // Comes after the corner and overrides it. Level 1 makes e below 60 central; at level 3 the
  // bound is -20, so none are.
  if (e < 100 - 40 * level) x = r.range(-1.5f, 1.5f);
  // A weaker kick raises the lowest aim: 14 leaves it at 0.5, while 10 lifts it to 1.0.
  const float y = r.range(kAimStart.y + (14.0f - kick) * 0.125f, 2.7f + 0.3f * d);
  return {x, y, e};
}

// Draws in order: b, the wide x, the side of a corner only when one is due, e, the central x only
// when due, then y. Seeds with e right at the central bound are among those replayed.
TEST_F(TargetTest, AimDrawsInItsOrderAndPlacesTheZoneUnderTheAim) {
  loadShot();
  loop.runFrames(1);
  struct Case {
    int strength;
    int level;
  };
  for (const Case& c : {Case{100, 3}, Case{80, 0}, Case{0, 4}, Case{50, 1}, Case{30, 2}}) {
    record().gameLevel = c.level;
    setOpponentStrength(c.strength);
    const float kick = ball->kickStrength;
    std::vector<uint64_t> seeds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The last value that is central and the first that is not: 59 and 60 at level 1.
    for (int edge : {99 - 40 * c.level, 100 - 40 * c.level}) {
      // The draw gives 0 to 99, so a search for a value outside that would never end. Level 0
      // keeps only 99, and levels 3 and 4 keep neither.
      if (edge < 0 || edge > 99) continue;
      uint64_t seed = 13;
      while (replayAim(seed, c.strength, c.level, kick).e != edge) ++seed;
      seeds.push_back(seed);
    }
    for (uint64_t seed : seeds) {
      SCOPED_TRACE("strength " + std::to_string(c.strength) + " level " + std::to_string(c.level) + " seed " +
                   std::to_string(seed));
      const Replayed want = replayAim(seed, c.strength, c.level, kick);
      // Seeded right before the frame, so the aim's draws must be the first ones made in it.
      world.random().seed(seed);
      const glm::vec3 aim = aimAgain();
      EXPECT_FLOAT_EQ(aim.x, want.x);
      EXPECT_FLOAT_EQ(aim.y, want.y);
      EXPECT_FLOAT_EQ(aim.z, kAimStart.z);
    }
  }

  // The zone goes to the ground point seen through the aim's screen point, at its own height.
  const glm::vec3 aim = target->transform().position();
  const glm::vec3 screen = target->targetCamera->worldToScreenPoint(aim);
  const glm::vec3 ground = Camera::main()->screenToWorldPoint(screen);
  const glm::vec3 zone = target->TargetZone->transform().position();
  EXPECT_FLOAT_EQ(zone.x, ground.x);
  EXPECT_FLOAT_EQ(zone.y, 0.02f);
  EXPECT_FLOAT_EQ(zone.z, ground.z);
  const auto lines = log.lines();
  // Guards the indexing from the end below; the three lines must be the newest in the log, in this
  // order.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3].text, "transform.position: " + vectorText(aim));
  EXPECT_EQ(lines[lines.size() - 2].text, "cam1Screen: " + vectorText(screen));
  EXPECT_EQ(lines[lines.size() - 1].text, "targetLocation: " + vectorText(ground));
}

TEST_F(TargetTest, AimRangesFollowLevelAndStrength) {
  loadShot();
  loop.runFrames(1);
  struct Case {
    int strength;
    int level;
    // At strength 80 and level 1, 0.24 are drawn as corners and 0.4 of those escape the central
    // rule, giving 0.096. Central shots are 0.6 plus the wide ones that land there by chance, 0.4
    // * 0.76 * 3.0 / 8.4, about 0.71 together.
    double corners;   // share of shots at exactly ±3
    double inCentre;  // share within ±1.5
    float widest;     // no shot beyond
  };
  // Level 0 is always central; from level 3 on never (only the wide share lands in ±1.5).
  const Case cases[] = {
      {100, 0, 0.0, 1.0, 1.5f},                                 //
      {80, 1, 0.4 * 0.24, 0.6 + 0.4 * 0.76 * 3.0 / 8.4, 4.2f},  //
      {100, 3, 0.30, 0.70 * 3.0 / 8.0, 4.0f},                   //
      {0, 3, 0.0, 3.0 / 10.0, 5.0f},                            // strength 0 never gives a corner
  };
  // A share near 0.71 has a standard deviation of about 0.012 over this many shots, so the
  // tolerance of 0.035 is roughly three of them. Fewer shots would need a wider one.
  constexpr int kShots = 1500;
  for (const Case& c : cases) {
    SCOPED_TRACE("strength " + std::to_string(c.strength) + " level " + std::to_string(c.level));
    record().gameLevel = c.level;
    setOpponentStrength(c.strength);
    const float d = 1.0f - 0.01f * static_cast<float>(c.strength);
    const float low = kAimStart.y + (14.0f - ball->kickStrength) * 0.125f;
    int corners = 0, inCentre = 0, outside = 0;
    float widest = 0.0f;
    for (int i = 0; i < kShots; ++i) {
      const glm::vec3 aim = aimAgain();
      // Exact comparison works because a corner is assigned as ±3 rather than computed.
      corners += std::abs(aim.x) == 3.0f;
      inCentre += std::abs(aim.x) <= 1.5f;
      widest = std::max(widest, std::abs(aim.x));
      outside += aim.y < low - 1e-5f || aim.y > 2.7f + 0.3f * d + 1e-5f;
    }
    EXPECT_NEAR(corners / double(kShots), c.corners, 0.035);
    EXPECT_NEAR(inCentre / double(kShots), c.inCentre, 0.035);
    EXPECT_LE(widest, c.widest + 1e-5f);
    // Shows that the range is really used up to its end: at strength 80 and level 1 about 11 of
    // the 1500 shots should fall in the outermost 0.1.
    EXPECT_GT(widest, c.widest - 0.1f);
    EXPECT_EQ(outside, 0);
    if (c.strength == 0) {
      EXPECT_EQ(corners, 0);
    }
  }
}

TEST_F(TargetTest, RunUpStartsAfterTheAnnouncementPause) {
  struct Case {
    int shotNum;
    double after;
  };
  // Shots 0 and 10 get the long pause, the one between them the short one.
  for (const Case& c : {Case{0, 2.5}, Case{10, 2.5}, Case{7, 0.8}}) {
    SCOPED_TRACE("shot " + std::to_string(c.shotNum));
    loadShot();
    record().shotNum = c.shotNum;
    loop.runFrames(1);
    const double firstFrame = world.time().time;
    ASSERT_TRUE(runUntil([&] { return taker->shooterState == "RUN"; }, 400));
    const double waited = world.time().time - firstFrame;
    EXPECT_GE(waited, c.after - 1e-6);
    // The two extra frames allow for waits ending on a frame boundary and for the state being seen
    // a frame later.
    EXPECT_LE(waited, c.after + 2.0 / 60.0 + 1e-6);
  }
}

TEST_F(TargetTest, RevealOnceHalfwayThroughTheRunUpAndHardModeHidesOnlyTheZone) {
  for (bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard mode" : "normal mode");
    loadShot();
    record().hideShotIndicator = hard;
    record().shotNum = 3;
    loop.runFrames(1);
    const float half = 0.5f * target->startDistanceShooterBall;
    ASSERT_TRUE(runUntil([&] { return aimRenderer().enabled(); }));
    EXPECT_LT(takerToBall(), half);
    EXPECT_GT(takerToBall(), half - 2.0f * 5.0f / 60.0f);  // shown in the frame it got there
    EXPECT_EQ(zoneRenderer().enabled(), !hard);
    // Another second of running would bring out a repeated reveal. The two modes log different
    // lines, so the first pass cannot add to the second's count.
    loop.runFrames(60);
    const char* line = hard ? "PRIKAZI TARGET! False" : "PRIKAZI TARGET! True";
    EXPECT_EQ(log.count(line), 1);
  }
}

TEST_F(TargetTest, MarkersFadeOnceTheBallIsKicked) {
  loadShot();
  loop.runFrames(1);
  // Switched on by hand, since the reveal would otherwise have to wait for the run-up.
  aimRenderer().setEnabled(true);
  zoneRenderer().setEnabled(true);
  loop.runFrames(5);
  EXPECT_FLOAT_EQ(aimRenderer().materials()[0]->color().a, 1.0f);  // not before the kick

  director->ballKicked = true;
  loop.runFrames(10);
  // Ten frames take 0.01 off the alpha, so the fade goes at 0.001 a frame.
  EXPECT_NEAR(aimRenderer().materials()[0]->color().a, 0.99f, 1e-4f);
  EXPECT_NEAR(zoneRenderer().materials()[0]->color().a, 0.99f, 1e-4f);
}

TEST_F(TargetTest, TapHidesTheHintSprite) {
  loadShot();
  loop.runFrames(1);
  SpriteRenderer& hint = *target->transform().find("Hint")->gameObject().getComponent<SpriteRenderer>();
  // Makes sure that it is the tap that hides the sprite.
  ASSERT_TRUE(hint.enabled());
  target->onPointerDown();
  EXPECT_TRUE(log.contains("Target clicked"));
  EXPECT_FALSE(hint.enabled());
}

}  // namespace
}  // namespace sh
