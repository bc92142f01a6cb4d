// The built-in keeper plays the whole game from the main menu, through the screens, the
// penalties, the ad after the match and on to the result, as a player would; and a seed replays it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/text.h"
#include "game/match/action_manager.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

class AutoplayTest : public test::GameTest {
 protected:
  AppOptions autoplay(uint64_t seed, const std::string& trace = {}) {
    AppOptions o;
    o.autoplay = true;
    o.autoplaySkill = 0.8f;
    o.seed = seed;
    o.trace = trace;
    return o;
  }
  std::string announcement() {
    GameObject* d = world().find("ActionManager");
    ActionManager* m = d ? d->getComponent<ActionManager>() : nullptr;
    return m && m->shotAnnouncement ? m->shotAnnouncement->text : std::string();
  }
  static std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(AutoplayTest, PlaysAWholeMatchToTheResultScreen) {
  boot(autoplay(7));  // a first start: the how-to-play panel opens on shot 0 and must be closed
  bool over = false;
  int shotAtEnd = -1;
  ASSERT_TRUE(loop->runUntil(
      [&] {
        if (!over && scene() == "Action" && announcement() == "MATCH IS OVER!") {
          over = true;
          shotAtEnd = manager().shotNum;
        }
        return scene() == "Match Result";
      },
      12000));
  EXPECT_TRUE(over);
  EXPECT_EQ(manager().shotNum, shotAtEnd + 1);  // left through MatchEnded
  EXPECT_GE(log.count("START ACTION"), 10);
  EXPECT_GE(log.count("Ball: Kicked"), 10);
  EXPECT_NE(manager().ourGoals, manager().opponentGoals);
  EXPECT_TRUE(log.contains("Interstitial ended or not started at all."));  // the house ad was closed
  EXPECT_TRUE(manager().tutorialShown);
}

TEST_F(AutoplayTest, SameSeedGivesTheSameLogAndTrace) {
  struct Run {
    std::string log, trace;
  };
  auto run = [&](uint64_t seed, const std::string& name) {
    test::TempDir data;  // each run starts from a first start, as the other did
    AppEnv::configure(data.path());
    Run r;
    const size_t before = log.lines().size();
    {
      GameRuntime game(autoplay(seed, dir.file(name)));
      HeadlessLoop frames(game.world());
      game.start();
      frames.runFrames(1200);  // the menus and the first three penalties
      AppEnv::shutdown();
    }
    const std::vector<LogLine> lines = log.lines();
    for (size_t i = before; i < lines.size(); ++i) r.log += lines[i].text + "\n";
    r.trace = slurp(dir.file(name));  // complete once the game is gone
    return r;
  };
  const Run a = run(7, "a.csv"), b = run(7, "b.csv"), c = run(8, "c.csv");

  ASSERT_EQ(a.trace.rfind(
                "frame,time,shot,event,our_goals,opp_goals,ball_x,ball_y,ball_z,keeper_x,keeper_y,keeper_z,"
                "taker_x,taker_y,taker_z,gloves_x,gloves_y,gloves_z,round,hard\n",
                0),
            0u);
  EXPECT_NE(a.trace.find(",kick"), std::string::npos);
  EXPECT_EQ(a.log, b.log);
  EXPECT_TRUE(a.trace == b.trace) << "the traces of two runs with seed 7 differ";
  EXPECT_FALSE(a.trace == c.trace) << "another seed should play another game";
}

}  // namespace
}  // namespace sh
