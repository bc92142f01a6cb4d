#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/random.h"
#include "game/game_state/team_table.h"

namespace sh {

// The strength-weighted cup draw: every team but the player's gets a random key below
// strength × 100, the keys are sorted (stably), and round r meets the team at sorted place 6 (r + 1).
struct CupDraw {
  std::vector<glm::vec2> theCup;     // (row, key) in row order
  std::vector<glm::vec2> sortedCup;  // the same, by key
  std::vector<int> opponents;        // one row per round
};

inline constexpr int kCupDrawSpacing = 6;

/// Needs at least 6 × levelsNum + 2 rows (the team table check guarantees it).
CupDraw drawCup(const TeamTable& teams, int myTeamIndex, int levelsNum, Random& rng);

// The pick by blocks: candidates from the last row down, skipping the player's; round
// `gameLevel` picks among its block, the last round also among the remainder.
struct BlockPick {
  std::vector<int> possibleOpponents;
  int opponent = 0;
};
BlockPick pickByBlocks(int teamCount, int myTeamIndex, int gameLevel, int levelsNum, Random& rng);

}  // namespace sh
