#include "game/game_state/play_stats.h"

#include <gtest/gtest.h>

namespace sh {
namespace {

// Files from older builds may hold fewer counters; reading or counting past the end must neither
// crash nor grow the array that is saved back.
TEST(PlayStatsTest, ShortArraysReadZeroAndAreNotGrown) {
  std::vector<int32_t> stats{4, 7, 1};
  countStat(stats, PlayStat::GoalsScored);
  countStat(stats, PlayStat::SavesMade);
  EXPECT_EQ(stats, (std::vector<int32_t>{4, 7, 2}));
  EXPECT_EQ(statValue(stats, PlayStat::CupsWon), 4);
  EXPECT_EQ(statValue(stats, PlayStat::MatchesLost), 0);
}

TEST(PlayStatsTest, TeamTableIndexesNameAStatisticOnlyInsideTheArray) {
  EXPECT_EQ(playStatAt(0), PlayStat::CupsWon);
  EXPECT_EQ(playStatAt(4), PlayStat::MatchesWon);
  EXPECT_EQ(playStatAt(-1), std::nullopt);
  EXPECT_EQ(playStatAt(10), std::nullopt);
  EXPECT_EQ(playStatAt(3, 3), std::nullopt);
}

}  // namespace
}  // namespace sh
