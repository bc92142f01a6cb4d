// The built-in keeper plays the whole game from the main menu, through the screens, the
// penalties, the ad after the match and on to the result, as a player would; and a seed replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/autoplay_shop.h"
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

  // A player cannot tap the aim point before it is shown: the keeper's taps land on it, but only
  // after each penalty's reveal.
  int early = 0, onTarget = 0;
  bool revealed = false;
  for (const LogLine& l : log.lines()) {
    if (l.text == "START ACTION") revealed = false;
    if (l.text.rfind("PRIKAZI TARGET!", 0) == 0) revealed = true;
    if (l.text == "Target clicked") ++(revealed ? onTarget : early);
  }
  EXPECT_EQ(early, 0);
  EXPECT_GT(onTarget, 0);
}

TEST(ShopLabelTest, CreditsAndPricesAreReadPastGroupSeparators) {
  const struct {
    const char* label;
    const char* prefix;
    std::optional<int> want;
  } cases[] = {
      {"YOUR CREDITS: 0", "YOUR CREDITS: ", 0},
      {"YOUR CREDITS: 4295", "YOUR CREDITS: ", 4295},
      {"1,050", "", 1050},
      {"2.850", "", 2850},
      {"NOT ENOUGH CREDITS", "YOUR CREDITS: ", {}},
      {"", "", {}},
      {"CREDITS: 40", "YOUR CREDITS: ", {}},
      {"CREDITS: 40", "CREDITS: ", 40},
  };
  for (const auto& c : cases) EXPECT_EQ(creditsIn(c.label, c.prefix), c.want) << c.label;
}

// Credits the saves earned in a trace: by round, doubled for a catch and for hard mode.
int earnedInTrace(const std::string& csv, int prizePerSave) {
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  std::vector<std::string> header;
  auto split = [](const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream cs(row);
    for (std::string cell; std::getline(cs, cell, ',');) cells.push_back(cell);
    if (!row.empty() && row.back() == ',') cells.emplace_back();
    return cells;
  };
  header = split(line);
  auto column = [&](const char* name) {
    return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  const size_t event = column("event"), round = column("round"), hard = column("hard");
  int earned = 0;
  bool caught = false;
  while (std::getline(in, line)) {
    const std::vector<std::string> c = split(line);
    if (c.size() != header.size()) continue;
    const std::string& e = c[event];
    if (e.find("kick") != std::string::npos) caught = false;
    if (e.find("catch") != std::string::npos) caught = true;
    if (e.find("save") == std::string::npos) continue;
    const int multiplier = (caught ? 2 : 1) * (c[hard] == "1" ? 2 : 1);
    earned += static_cast<int>((1.0f + 0.5f * std::stof(c[round])) * static_cast<float>(multiplier) *
                               static_cast<float>(prizePerSave));
  }
  return earned;
}

// A first start with a few credits left from before: terms and consent, a cup lost by a weak
// keeper, then the shop, where the cup's ad and the cheapest glove are taken. Every credit is
// accounted for, and the next start asks nothing.
TEST_F(AutoplayTest, FirstStartThroughACupToTheShop) {
  constexpr int kStartCredits = 140;  // one save short of the cheapest glove
  termsAccepted = false;
  writeFile(dir.file("prefs.json"), [] {
    const std::string json = "{\"myCoins\": 140}";
    return std::vector<uint8_t>(json.begin(), json.end());
  }());
  AppOptions o = autoplay(5, dir.file("t.csv"));
  o.autoplaySkill = 0.0f;
  boot(o);
  ASSERT_EQ(AppEnv::prefs().getInt("myCoins", 0), kStartCredits);
  auto bought = [&] {
    return AppEnv::prefs().getString("glovesStatusGkpW", "1").find('1', 1) != std::string::npos;
  };
  ASSERT_TRUE(
      loop->runUntil([&] { return bought() && scene() == "Main Menu" && !shown("ShopPanel"); }, 30000));
  const int prize = manager().prizePerSaveBasic;
  const int credits = AppEnv::prefs().getInt("myCoins", -1);
  const std::string owned = AppEnv::prefs().getString("glovesStatusGkpW", "");
  const int chosen = AppEnv::prefs().getInt("myGloveIndexSaved", 0);
  EXPECT_TRUE(log.contains("Accepted Terms of Service"));
  EXPECT_EQ(AppEnv::prefs().getInt("GDPR_Ads", 0), 1);
  EXPECT_TRUE(log.contains("Shop Panel initialization"));
  EXPECT_EQ(log.count("Reward the player with credits"), 1);
  shutdown();  // the trace is complete once the game is gone

  int prices = 0;
  for (size_t i = 0; i < owned.size(); ++i)
    if (owned[i] == '1') prices += 150 * static_cast<int>(i);
  EXPECT_EQ(owned.substr(0, 2), "11");  // the cheapest first
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(credits, kStartCredits + earnedInTrace(slurp(dir.file("t.csv")), prize) + prize * 10 - prices);

  const int accepted = log.count("Accepted Terms of Service");
  boot(autoplay(5));
  ASSERT_TRUE(loop->runUntil([&] { return shown("AcceptButton") || scene() == "Main Menu"; }, 600));
  EXPECT_EQ(scene(), "Main Menu");
  EXPECT_EQ(log.count("Accepted Terms of Service"), accepted);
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
