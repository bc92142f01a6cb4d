// Whole penalties in the real "Action" scene, driven through the headless loop as a player drives
// them: the computer's aim is moved where the case needs it, the rest is physics and the match code.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/autoplay_keeper.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_env.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/match/ball.h"
#include "game/match/goalkeeper.h"
#include "tests/flows/match_fixture.h"

namespace sh {
namespace {

class PenaltyTest : public test::MatchTest {
 protected:
  Rigidbody& ballBody() { return the<Rigidbody>("Ball"); }
  glm::vec3 ballAt() { return world().find("Ball")->transform().position(); }
  std::string announcement() { return director().shotAnnouncement->text; }
  /// Frames from the kick until the outcome has been taken (2 s) and a little more.
  void runPastOutcome() { loop->simulate(2.1); }
};

TEST_F(PenaltyTest, GoalCountsOnceAndTheNextPenaltyCarriesTheRecord) {
  enterFirstPenalty();
  aimAt(2.4f, 1.6f);  // low to the keeper's left as the taker sees it; the gloves are off to the side
  ASSERT_TRUE(runToKick());
  runPastOutcome();
  EXPECT_EQ(log.count("GOL!"), 1);
  EXPECT_EQ(manager().opponentGoals, 1);
  EXPECT_TRUE(director().goalScoredInThisShot);
  EXPECT_FALSE(director().MissedThisShot);
  EXPECT_EQ(announcement(), "GOAL!");
  EXPECT_EQ(manager().shotsList, std::vector<int32_t>{1});
  EXPECT_FALSE(world().find("GoalScoredZone")->getComponent<Collider>()->enabled());

  // A handle, not an address: the next penalty's director may be given the same memory.
  const Ref<ActionManager> first(director());
  ASSERT_TRUE(loop->runUntil([&] { return !first; }, 3 * 60));
  loop->runFrames(2);
  EXPECT_EQ(scene(), "Action");
  EXPECT_EQ(manager().shotNum, 1);
  EXPECT_EQ(manager().opponentGoals, 1);  // the ball still lying in the net counts nothing more
  EXPECT_EQ(manager().shotsList, std::vector<int32_t>{1});
  EXPECT_TRUE(log.contains("Go to the next shot, increase shot number"));
  EXPECT_TRUE(log.contains("*** Shot number: 1"));
  EXPECT_FALSE(director().ballKicked);
  EXPECT_TRUE(world()
                  .find("ShotNode0")
                  ->transform()
                  .find("DisplayShot_Missed")
                  ->gameObject()
                  .getComponent<RawImage>()
                  ->enabled());
  EXPECT_EQ(director().displayResult->text, "0\n1");
}

TEST_F(PenaltyTest, SaveIsCountedTwoSecondsAfterTheKickAndALateBallScoresNothing) {
  enterFirstPenalty();
  const int coins = manager().myCoins;
  aimAt(6.0f, 1.4f);  // wide of the far post
  ASSERT_TRUE(runToKick());
  loop->simulate(1.9);
  EXPECT_FALSE(director().MissedThisShot);
  EXPECT_EQ(manager().consecutiveSaves, 0);
  loop->simulate(0.2);
  EXPECT_TRUE(director().MissedThisShot);
  EXPECT_EQ(announcement(), "SAVE!");
  EXPECT_EQ(manager().consecutiveSaves, 1);
  EXPECT_EQ(manager().myCoins, coins + 10);
  EXPECT_EQ(AppEnv::prefs().getInt("myCoins", -1), coins + 10);
  EXPECT_EQ(manager().shotsList, std::vector<int32_t>{0});

  // The ball now rolled in through the mouth: no goal, whatever the triggers say.
  ballBody().setPosition({2.0f, 0.5f, 49.0f});  // past the keeper, who stands in the middle
  ballBody().setVelocity({0.0f, 0.0f, 8.0f});
  loop->simulate(0.5);
  EXPECT_GT(ballAt().z, 50.3f);
  EXPECT_EQ(log.count("GOL!"), 0);
  EXPECT_EQ(manager().opponentGoals, 0);
  EXPECT_FALSE(director().goalScoredInThisShot);
}

TEST_F(PenaltyTest, KeeperNeverDivesWithoutATap) {
  enterFirstPenalty();
  aimAt(-1.2f, 1.5f);
  Goalkeeper& keeper = the<Goalkeeper>("Goalkeeper");
  const glm::vec3 standing = keeper.transform().position();
  ASSERT_TRUE(runToKick());
  loop->simulate(0.3);  // the ball is still on its way
  EXPECT_LT(glm::distance(keeper.transform().position(), standing), 0.05f);
  loop->simulate(2.0);
  EXPECT_FALSE(keeper.playerTouch);
  EXPECT_FALSE(keeper.goalieDiveStarted);
  EXPECT_FALSE(world().find("GoalieTarget")->getComponent<MeshRenderer>()->enabled());
  EXPECT_FALSE(log.contains("Vreme za paradu: False, 5"));
  for (const LogLine& l : log.lines()) EXPECT_NE(l.text.rfind("Goalie Target: ", 0), 0u) << l.text;
}

TEST_F(PenaltyTest, GlovesInTheBallsPathCatchItHoldItForASecondAndDropIt) {
  enterFirstPenalty();
  aimAt(-1.0f, 1.6f);
  // Put the gloves (never a press: no dive) where the ball will cross their plane.
  const glm::vec3 spot = ballAt(), aim = world().find("Target")->transform().position();
  const glm::vec3 dir =
      glm::normalize(glm::vec3(aim.x - spot.x + 0.1f * aim.x, aim.y - spot.y + 1.1f, aim.z - spot.z));
  const float glovesZ = world().find("Gloves")->transform().position().z;
  std::optional<glm::vec3> crossing = predictCrossing(spot, dir * (8.0f / 0.43f), glovesZ);
  ASSERT_TRUE(crossing);
  loop->move(pointerForGloves(*crossing));
  const int coins = manager().myCoins;
  ASSERT_TRUE(runToKick());

  Ball& ball = the<Ball>("Ball");
  ASSERT_TRUE(loop->runUntil([&] { return ball.caught; }, 60));
  const double caughtAt = world().time().time;
  GameObject* holder = world().find("Ball")->transform().parentObject();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->tag, "CatchTheBall");
  EXPECT_TRUE(ballBody().isKinematic());
  for (const char* glove : {"GloveL", "GloveR"})
    EXPECT_FALSE(world().find(glove)->getComponent<Collider>()->enabled()) << glove;

  loop->runUntil([&] { return world().time().time >= caughtAt + 0.9; }, 120);
  EXPECT_TRUE(ballBody().isKinematic());
  EXPECT_EQ(world().find("Ball")->transform().parentObject(), holder);
  loop->runUntil([&] { return world().time().time >= caughtAt + 1.1; }, 120);
  EXPECT_FALSE(ballBody().isKinematic());
  EXPECT_EQ(world().find("Ball")->transform().parentObject(), nullptr);
  const float heldAt = ballAt().y;
  loop->simulate(0.3);
  EXPECT_LT(ballAt().y, heldAt);  // it falls to the pitch, pushed back towards it
  EXPECT_LT(ballBody().velocity().z, 0.0f);

  loop->simulate(1.0);
  EXPECT_TRUE(director().MissedThisShot);
  EXPECT_EQ(announcement(), "EXTRA SAVE!");
  EXPECT_EQ(manager().consecutiveSaves, 2);
  EXPECT_EQ(manager().myCoins, coins + 20);
  EXPECT_EQ(manager().opponentGoals, 0);
}

}  // namespace
}  // namespace sh
