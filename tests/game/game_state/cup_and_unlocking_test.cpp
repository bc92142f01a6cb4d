/*
 * Checks the cup draw, the block pick behind each round, the unlocking of teams and the shuffling
 * of shirt numbers, all without a world or scene. Tables are built in memory by tableOf, and every
 * random source is seeded, so a failure repeats exactly. The tests pass rows around by index: a
 * drawn opponent or an opened team is a row number of the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "game/game_state/cup_draw.h"
#include "game/game_state/shirt_numbers.h"
#include "game/game_state/team_unlocking.h"

namespace sh {
namespace {

// Gives every row the full 13 columns. Column 1 holds the strength, column 2 the availability,
// column 3 the statistic index and column 4 the amount needed, which the unlocking test
// overwrites.
TeamTable tableOf(const std::vector<int>& strengths) {
  TeamTable t;
  for (int s : strengths)
    t.push_back({"T", std::to_string(s), "Unlocked", "0", "0", "red", "red", "red", "blue", "blue", "blue",
                 "x", "mix"});
  return t;
}

TEST(CupDrawTest, FiveDistinctOpponentsNeverThePlayer) {
  std::vector<int> strengths;
  for (int i = 0; i < 32; ++i) strengths.push_back(10 + 3 * i);
  TeamTable t = tableOf(strengths);
  Random rng;
  for (int seed = 0; seed < 50; ++seed) {
    rng.seed(static_cast<uint64_t>(seed));
    // Fifty seeds modulo 32 let every row be the player at least once, including the first and the
    // last.
    int me = seed % 32;
    CupDraw d = drawCup(t, me, 5, rng);
    ASSERT_EQ(d.opponents.size(), 5u);
    std::set<int> distinct(d.opponents.begin(), d.opponents.end());
    EXPECT_EQ(distinct.size(), 5u);
    EXPECT_EQ(distinct.count(me), 0u);
    EXPECT_EQ(d.theCup.size(), 31u);
  }
}

TEST(CupDrawTest, EqualKeysKeepRowOrderAndStrengthZeroSitsInFront) {
  // All strength 0: every key is 0, so the sorted list is the row order without the player.
  TeamTable zeros = tableOf(std::vector<int>(32, 0));
  Random rng;
  rng.seed(3);
  CupDraw d = drawCup(zeros, 4, 5, rng);
  // Without row 4, row 7 sits at index 6, and the five picks stand at indexes 6, 12, 18, 24 and
  // 30.
  EXPECT_EQ(d.opponents, (std::vector<int>{7, 13, 19, 25, 31}));

  std::vector<int> strengths(32, 50);
  strengths[20] = 0;
  CupDraw mixed = drawCup(tableOf(strengths), 0, 5, rng);
  // Here x carries the row number and y the sort key, so row 20 with key 0 comes first.
  EXPECT_EQ(mixed.sortedCup.front().x, 20.0f);
  EXPECT_EQ(mixed.sortedCup.front().y, 0.0f);
}

TEST(CupDrawTest, LaterRoundsTendToBringStrongerTeams) {
  std::vector<int> strengths;
  for (int i = 0; i < 32; ++i) strengths.push_back(5 + 3 * i);
  TeamTable t = tableOf(strengths);
  Random rng;
  rng.seed(11);
  double first = 0, last = 0;
  for (int i = 0; i < 400; ++i) {
    CupDraw d = drawCup(t, 0, 5, rng);
    first += strengths[static_cast<size_t>(d.opponents.front())];
    last += strengths[static_cast<size_t>(d.opponents.back())];
  }
  // Both sums cover 400 draws, so they compare like averages.
  EXPECT_GT(last, first * 1.5);
}

TEST(CupDrawTest, PickByBlocksStaysInTheRoundsBlock) {
  Random rng;
  rng.seed(5);
  for (int i = 0; i < 200; ++i) {
    BlockPick first = pickByBlocks(32, 31, 0, 5, rng);
    // Candidates descend from row 30; block 6 of 31 entries: rows 30..25 in round 0.
    EXPECT_GE(first.opponent, 25);
    EXPECT_LE(first.opponent, 30);
    // Entry e stands for row 30 - e, so entries 24..30 are rows 6..0.
    BlockPick last = pickByBlocks(32, 31, 4, 5, rng);
    EXPECT_LE(last.opponent, 6);  // the last round covers the remainder too: entries 24..30
  }
}

TEST(UnlockingTest, ThresholdsOpenOnceAndListOnlyNewTeams) {
  TeamTable t = tableOf({10, 10, 10, 10});
  t[1][2] = "Locked";
  t[1][3] = "1";
  t[1][4] = "0";  // open from the first pass
  t[2][2] = "Locked";
  t[2][3] = "3";
  t[2][4] = "10";
  t[3][2] = "locked";  // not exactly "Locked": left alone
  std::vector<int32_t> stats(10, 0);
  EXPECT_EQ(unlockTeams(t, stats), (std::vector<int>{1}));
  EXPECT_EQ(t[1][2], "Unlocked");
  // Row 2 needs statistic 3 to reach 10: 9 must open nothing, and exactly 10 must be enough.
  stats[3] = 9;
  EXPECT_TRUE(unlockTeams(t, stats).empty());
  stats[3] = 10;
  EXPECT_EQ(unlockTeams(t, stats), (std::vector<int>{2}));
  EXPECT_TRUE(unlockTeams(t, stats).empty());
  EXPECT_EQ(t[3][2], "locked");
}

TEST(ShirtNumbersTest, EachSideHoldsTwoToFifteenOnce) {
  Random rng;
  rng.seed(8);
  for (int i = 0; i < 100; ++i) {
    ShirtNumbers s = shuffleShirtNumbers(rng);
    for (auto* side : {&s.ours, &s.theirs}) {
      std::vector<int> sorted = *side;
      std::sort(sorted.begin(), sorted.end());
      // After sorting, index k must hold k + 2, which leaves no room for a repeated or missing
      // number.
      for (int k = 0; k < 14; ++k) ASSERT_EQ(sorted[static_cast<size_t>(k)], k + 2);
    }
  }
}

}  // namespace
}  // namespace sh
