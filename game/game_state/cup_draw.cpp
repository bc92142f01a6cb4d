/*
 * Chooses cup opponents in two independent ways: a draw of all rounds at once by random keys, and
 * a pick for a single round from a block of rows. Both take their chance from the caller's
 * generator and leave the team table unchanged.
 */
#include "game/game_state/cup_draw.h"

#include <algorithm>

namespace sh {

CupDraw drawCup(const TeamTable& teams, int myTeamIndex, int levelsNum, Random& rng) {
  CupDraw draw;
  for (int i = 0; i < static_cast<int>(teams.size()); ++i) {
    if (i == myTeamIndex) continue;
    int strength = parseTeamInt(teams[static_cast<size_t>(i)][kTeamStrengthColumn]).value_or(0);
    // A strength of 50 draws from 0 to 4999, so weaker teams tend to sort first and be met in
    // early rounds.
    int key = rng.range(0, strength * 100);
    draw.theCup.emplace_back(static_cast<float>(i), static_cast<float>(key));
  }
  draw.sortedCup = draw.theCup;
  std::stable_sort(draw.sortedCup.begin(), draw.sortedCup.end(),
                   [](const glm::vec2& a, const glm::vec2& b) { return a.y < b.y; });
  for (int r = 0; r < levelsNum; ++r) {
    // Five rounds take places 6, 12, 18, 24 and 30.
    size_t at = static_cast<size_t>(kCupDrawSpacing * (r + 1));
    if (at >= draw.sortedCup.size()) break;  // refused tables never get here
    draw.opponents.push_back(static_cast<int>(draw.sortedCup[at].x));
  }
  return draw;
}

BlockPick pickByBlocks(int teamCount, int myTeamIndex, int gameLevel, int levelsNum, Random& rng) {
  BlockPick pick;
  for (int i = teamCount - 1; i >= 0; --i)
    if (i != myTeamIndex) pick.possibleOpponents.push_back(i);
  int count = static_cast<int>(pick.possibleOpponents.size());
  // With 31 candidates and 5 rounds a block is 6: round 0 picks from places 0 to 5, the last round
  // from 24 to 30.
  int block = levelsNum > 0 ? count / levelsNum : count;
  int lower = gameLevel * block;
  int upper = gameLevel == levelsNum - 1 ? count : (gameLevel + 1) * block;
  // The clamps keep at least one place in the range even when gameLevel lies outside the rounds or
  // a block is empty.
  lower = std::clamp(lower, 0, std::max(count - 1, 0));
  upper = std::clamp(upper, lower + 1, std::max(count, 1));
  if (count > 0) pick.opponent = pick.possibleOpponents[static_cast<size_t>(rng.range(lower, upper))];
  return pick;
}

}  // namespace sh
