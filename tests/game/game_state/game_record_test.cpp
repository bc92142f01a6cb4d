/*
 * Tests the game record on its own: filling it from a preference store, clearing it for a match or
 * cup, sending the statistics to a file and back, and parsing the team table. Values are written
 * through one object and read through a fresh record, so a check sees what was stored and not what
 * was still in memory. Tests that touch the disk do so in a temporary folder of their own, which
 * keeps them independent of each other.
 */
#include "game/game_state/game_record.h"

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "game/game_state/pref_keys.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

// The record alone: no world, no scene, no manager.
class GameRecordTest : public ::testing::Test {
 protected:
  // The switch is static and outlasts the test, so the destructor has to turn it back on for the
  // tests that follow.
  GameRecordTest() { Log::setStderr(false); }
  ~GameRecordTest() override { Log::setStderr(true); }
};

TEST_F(GameRecordTest, PreferencesFillTheRecordWithTheirDefaultsWhereAbsent) {
  test::TempDir dir;
  Preferences store(dir.file("prefs.json"));
  GameRecord fresh;
  // Both fields start away from their defaults; reading an empty store must overwrite them, 99
  // with 0 and false with true.
  fresh.myCoins = 99;
  fresh.soundStatus = false;
  fresh.readPreferences(store);
  EXPECT_EQ(fresh.myCoins, 0);
  EXPECT_EQ(fresh.myGloveIndex, 0);
  EXPECT_EQ(fresh.glovesStatus, "10000000000000000000");
  EXPECT_TRUE(fresh.soundStatus);
  EXPECT_FALSE(fresh.tutorialShown);
  EXPECT_FALSE(fresh.hideShotIndicator);

  writePref(pref_keys::kMyCoins, 250, store);
  writePref(pref_keys::kMyGloveIndexSaved, 3, store);
  writePref(pref_keys::kGlovesStatusGkpW, "11010000000000000000", store);
  writePref(pref_keys::kSoundStatus, 0, store);
  writePref(pref_keys::kTutorialShown, 2, store);  // only 1 counts as seen
  writePref(pref_keys::kHideShotIndicator, 1, store);
  writePref(pref_keys::kMyTeamIndexSaved, 5, store);  // read by the team screen, not here
  GameRecord r;
  r.readPreferences(store);
  EXPECT_EQ(r.myCoins, 250);
  EXPECT_EQ(r.myGloveIndex, 3);
  EXPECT_EQ(r.glovesStatus, "11010000000000000000");
  EXPECT_FALSE(r.soundStatus);
  EXPECT_FALSE(r.tutorialShown);
  EXPECT_TRUE(r.hideShotIndicator);
  EXPECT_EQ(r.myTeamIndex, -1);
}

TEST_F(GameRecordTest, AMatchStartsFromNothingAndTheCupGoesOnOnlyAfterAWinBeforeTheFinal) {
  GameRecord r;
  r.shotNum = 11;
  r.ourGoals = 4;
  r.opponentGoals = 3;
  r.consecutiveSaves = 2;
  r.gameLevel = 2;
  Random rng;
  r.startMatch(rng);
  EXPECT_EQ(r.shotNum, 0);
  EXPECT_EQ(r.ourGoals + r.opponentGoals + r.consecutiveSaves, 0);
  EXPECT_EQ(r.ourTeamShooters.size(), 14u);
  EXPECT_EQ(r.gameLevel, 2);  // the round is the cup's
  r.startCup();
  EXPECT_EQ(r.gameLevel, 0);

  struct Case {
    int level, ours, theirs;
    bool goesOn;
  };
  // Rounds count from 0, so level 4 is the fifth and last: a 4:3 win goes on at level 3 but not at
  // 4. A 3:4 loss ends the cup, while the level score of 3:3 lets it continue.
  for (const Case& c : {Case{0, 4, 3, true}, Case{3, 4, 3, true}, Case{4, 4, 3, false}, Case{0, 3, 4, false},
                        Case{2, 3, 3, true}}) {
    SCOPED_TRACE(c.level);
    r.gameLevel = c.level;
    r.ourGoals = c.ours;
    r.opponentGoals = c.theirs;
    EXPECT_EQ(r.cupGoesOn(), c.goesOn);
  }
}

TEST_F(GameRecordTest, StatisticsGoToTheFileAndComeBackAlone) {
  test::TempDir dir;
  LogCapture log;
  GameRecord r;
  r.readStatistics(dir.file("stats.dat"));
  EXPECT_EQ(r.playStats, std::vector<int32_t>(10, 0));
  EXPECT_TRUE(log.contains("There is no data saved for player statistics!"));
  countStat(r.playStats, PlayStat::SavesMade);
  countStat(r.playStats, PlayStat::MatchesLost);
  ASSERT_TRUE(r.writeStatistics(dir.file("stats.dat")));
  GameRecord back;
  back.readStatistics(dir.file("stats.dat"));
  EXPECT_EQ(back.playStats, r.playStats);
  // The folder "missing" was never made, so the write fails and reports it by returning false.
  EXPECT_FALSE(r.writeStatistics(dir.file("missing/stats.dat")));
}

TEST_F(GameRecordTest, ADamagedStatisticsFileIsReadBackFromItsCopyAndPutInPlace) {
  test::TempDir dir;
  const std::string file = dir.file("stats.dat");
  GameRecord r;
  r.readStatistics(file);
  countStat(r.playStats, PlayStat::SavesMade);
  ASSERT_TRUE(r.writeStatistics(file));
  ASSERT_TRUE(fileExists(copyPathOf(file)));
  // Overwrites only the main file; the copy left by writeStatistics still holds the good counters.
  ASSERT_TRUE(writeFileAtomic(file, std::string_view("damaged")));

  LogCapture log;
  GameRecord back;
  back.readStatistics(file);
  EXPECT_EQ(back.playStats, r.playStats);
  EXPECT_EQ(log.errors(), 1) << "the damage is reported";
  EXPECT_NE(log.joined().find("; reading the copy " + copyPathOf(file) + "."), std::string::npos);
  EXPECT_TRUE(fileExists(file + ".damaged"));
  GameRecord again;
  again.readStatistics(file);
  EXPECT_EQ(again.playStats, r.playStats) << "the file is in place again for the next start";
}

TEST_F(GameRecordTest, ABrokenTeamTableIsRefusedAndLeftEmpty) {
  LogCapture log;
  GameRecord r;
  // A refused table must leave no rows behind: the caller gets false together with an empty array.
  r.teamsFile = std::make_shared<TextAsset>(TextAsset{"teams", "A,strong,Unlocked"});
  EXPECT_FALSE(r.parseTeams());
  EXPECT_TRUE(r.teamsArr.empty());
  EXPECT_TRUE(log.contains("The team table is broken; the game cannot start."));
}

}  // namespace
}  // namespace sh
