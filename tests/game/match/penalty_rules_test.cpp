/*
 * Pins down the penalty rules as plain function calls, with no world or frames involved. Shot
 * numbers count from zero, so shot 9 is the tenth and last regular one and shot 10 opens sudden
 * death. Most checks are tables whose rows sit on either side of a limit, and the streak, the
 * score and the shot number are passed in, so rows do not affect one another.
 */
#include "game/match/penalty_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace sh::penalty {
namespace {

TEST(PenaltyRulesTest, SaveRewardByRoundCatchAndHardMode) {
  // Rows: cup level 0..4; columns: save, catch, save in hard mode, catch in hard mode.
  const int table[5][4] = {
      {10, 20, 20, 40}, {15, 30, 30, 60}, {20, 40, 40, 80}, {25, 50, 50, 100}, {30, 60, 60, 120}};
  for (int level = 0; level < 5; ++level)
    for (int cell = 0; cell < 4; ++cell) {
      SCOPED_TRACE("level " + std::to_string(level) + " cell " + std::to_string(cell));
      // The odd cells are catches and the last two are hard mode, matching the column order of the
      // table.
      EXPECT_EQ(saveReward(level, cell % 2 == 1, cell >= 2, 10), table[level][cell]);
    }
  // Truncated, never rounded: 1.5 × 7 = 10.5.
  EXPECT_EQ(saveReward(1, false, false, 7), 10);
}

TEST(PenaltyRulesTest, StreakGoalAfterThreeSavesACatchCountingTwice) {
  struct Case {
    int streak;
    bool caught;
    int after;
    bool goal;
    const char* announcement;
  };
  // A save adds 1 and a catch adds 2, and the goal comes at 3 or more. From 2 a catch therefore
  // reaches 4, so a test for exactly 3 would miss it.
  for (const Case& c :
       {Case{0, false, 1, false, "SAVE!"}, Case{1, false, 2, false, "SAVE!"},
        Case{2, false, 3, true, "SAVE!\n! YOU SCORED !"}, Case{0, true, 2, false, "EXTRA SAVE!"},
        Case{1, true, 3, true, "EXTRA SAVE!\n! YOU SCORED !"},
        Case{2, true, 4, true, "EXTRA SAVE!\n! YOU SCORED !"}}) {
    SCOPED_TRACE(std::to_string(c.streak) + (c.caught ? " caught" : " saved"));
    const SaveCount s = countSave(c.streak, c.caught, false, 0, 10);
    EXPECT_EQ(s.consecutiveSaves, c.after);
    EXPECT_EQ(s.streakGoal, c.goal);
    EXPECT_EQ(s.announcement, c.announcement);
  }
  // A streak that scored starts again at the next shot; one or two saves carry over.
  EXPECT_EQ(streakAtShotStart(1), 1);
  EXPECT_EQ(streakAtShotStart(2), 2);
  EXPECT_EQ(streakAtShotStart(3), 0);
  EXPECT_EQ(streakAtShotStart(4), 0);
}

TEST(PenaltyRulesTest, MatchIsDecidedAfterTheTenthShotOrByAGoalInSuddenDeath) {
  struct Case {
    int shot;
    bool goal;
    int ours, theirs;
    bool over;
  };
  // The tenth shot ends the match on any difference in score, whereas in sudden death the goal
  // flag decides. The scores are those after the shot: at shot 9 a goal that leaves 3:3 does not
  // end it.
  for (const Case& c : {Case{0, true, 0, 1, false}, Case{8, false, 0, 5, false},   // never early
                        Case{9, true, 2, 3, true}, Case{9, false, 3, 3, false},    // tenth shot
                        Case{9, true, 3, 3, false},                                // a streak goal levels it
                        Case{10, false, 3, 3, false}, Case{10, true, 3, 4, true},  // sudden death
                        Case{12, true, 4, 3, true}, Case{11, false, 3, 3, false}}) {
    SCOPED_TRACE("shot " + std::to_string(c.shot));
    EXPECT_EQ(isMatchOver(c.shot, kRegularShots, c.goal, c.ours, c.theirs), c.over);
  }
  EXPECT_EQ(lampIndex(9, kRegularShots), 9);
  // The lamps are reused in sudden death: shot 12 lights 12 - 10 = 2.
  EXPECT_EQ(lampIndex(12, kRegularShots), 2);
}

TEST(PenaltyRulesTest, SetUpOfAShot) {
  struct Case {
    int shot, ours, theirs;
    const char* text;
    bool clearSubtitle;
    bool block;
  };
  // Blocks start at shots 0 and 10, and the same shots carry a text. The subtitle is left alone at
  // shot 0 and cleared in the other rows.
  for (const Case& c :
       {Case{0, 0, 0, "GET READY", false, true}, Case{5, 1, 1, "", true, false},
        Case{10, 3, 3, "FIRST TO SCORE, WINS!", true, true}, Case{11, 3, 3, "", true, false}}) {
    SCOPED_TRACE("shot " + std::to_string(c.shot));
    const Announcement a = announcementAtSetUp(c.shot, kRegularShots, c.ours, c.theirs);
    // The text is a C string, so it is compared by content; EXPECT_EQ would compare the pointers.
    EXPECT_STREQ(a.text, c.text);
    EXPECT_EQ(a.clearSubtitle, c.clearSubtitle);
    EXPECT_EQ(startsBlock(c.shot, kRegularShots), c.block);
  }

  using Colour = ShotsLeftGauge::Colour;
  struct GaugeCase {
    int shot;
    bool regular;
    int left;
    Colour colour;
  };
  // What is left is 10 minus the shot number. The rows mark the colour changes: 5 left keeps the
  // scene's colour, 4 is the first orange and 1 is red.
  for (const GaugeCase& c :
       {GaugeCase{0, true, 10, Colour::AsInTheScene}, GaugeCase{5, true, 5, Colour::AsInTheScene},
        GaugeCase{6, true, 4, Colour::Orange}, GaugeCase{8, true, 2, Colour::Orange},
        GaugeCase{9, true, 1, Colour::Red}, GaugeCase{10, false, 0, Colour::AsInTheScene}}) {
    SCOPED_TRACE("gauge at shot " + std::to_string(c.shot));
    const ShotsLeftGauge g = shotsLeftGauge(c.shot, 10.0f);
    EXPECT_EQ(g.regular, c.regular);
    EXPECT_EQ(g.left, c.left);
    EXPECT_EQ(g.colour, c.colour);
    // Past the regular shots the fill is not checked, since the gauge reports itself as not
    // regular.
    if (g.regular) {
      EXPECT_FLOAT_EQ(g.fill, c.left / 10.0f);
    }
  }
}

TEST(PenaltyRulesTest, TheBallsKickPlacementAndContacts) {
  EXPECT_FLOAT_EQ(kickStrength(0), 8.0f);
  // Together with the value at 0 this fits 8 + 1.1 per step: 8 + 4 * 1.1 = 12.4.
  EXPECT_FLOAT_EQ(kickStrength(4), 12.4f);
  const glm::vec3 v = kickDirection({3.0f, 1.0f, 50.0f}, {0.0f, 0.11f, 38.0f});
  // The sideways difference of 3 is scaled by 1.1, the height difference of 0.89 is raised by a
  // fixed 1.1, and the forward difference of 12 is left as it is.
  EXPECT_FLOAT_EQ(v.x, 3.3f);
  EXPECT_FLOAT_EQ(v.y, 1.0f - 0.11f + 1.1f);
  EXPECT_FLOAT_EQ(v.z, 12.0f);

  // From the spot (2, 37) the taker stands 1.5 to the side and 3 back, and the defenders stand 4
  // to either side, the second one 3 further on.
  const Placement p = placeAroundSpot(2.0f, 37.0f);
  EXPECT_FLOAT_EQ(p.takerX, 0.5f);
  EXPECT_FLOAT_EQ(p.takerZ, 34.0f);
  EXPECT_FLOAT_EQ(p.defender1X, 6.0f);
  EXPECT_FLOAT_EQ(p.defender2X, -2.0f);
  EXPECT_FLOAT_EQ(p.defender2Z, 40.0f);

  EXPECT_TRUE(goalCounts(false));
  EXPECT_FALSE(goalCounts(true));
  // The first argument has to be strictly negative, as the last row with 0 shows. The flags that
  // follow are goal, already sounded and kicked.
  EXPECT_TRUE(soundsRebound(-0.1f, false, false, true));
  EXPECT_FALSE(soundsRebound(-0.1f, true, false, true));    // after a goal
  EXPECT_FALSE(soundsRebound(-0.1f, false, true, true));    // once only
  EXPECT_FALSE(soundsRebound(-0.1f, false, false, false));  // before the kick
  EXPECT_FALSE(soundsRebound(0.0f, false, false, true));

  EXPECT_EQ(contactEffect("goalBar"), ContactEffect::BarSound);
  EXPECT_EQ(contactEffect("Glove"), ContactEffect::GloveSound);
  EXPECT_EQ(contactEffect("Net"), ContactEffect::StopDead);
  EXPECT_EQ(contactEffect("Wall"), ContactEffect::DriftBack);
  EXPECT_EQ(contactEffect("Floor"), ContactEffect::FloorSound);
  EXPECT_EQ(contactEffect("floor"), ContactEffect::None);  // tags compare exactly
  EXPECT_EQ(contactEffect("Untagged"), ContactEffect::None);
}

}  // namespace
}  // namespace sh::penalty
