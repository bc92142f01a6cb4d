/*
 * Checks the player's statistics against the requirement columns of the team table and marks
 * satisfied rows as open. Only rows still reading "Locked" are considered, so a second call with
 * unchanged statistics returns an empty list.
 */
#include "game/game_state/team_unlocking.h"

namespace sh {

std::vector<int> unlockTeams(TeamTable& teams, const std::vector<int32_t>& playStats) {
  std::vector<int> opened;
  for (size_t i = 0; i < teams.size(); ++i) {
    TeamRow& row = teams[i];
    // The size test comes first so that columns 2 to 4 can be read without running past a short
    // row.
    if (row.size() <= kTeamUnlockAmountColumn || row[kTeamAvailabilityColumn] != "Locked") continue;
    std::optional<int> statIndex = parseTeamInt(row[kTeamUnlockStatColumn]);
    std::optional<int> amount = parseTeamInt(row[kTeamUnlockAmountColumn]);
    // The table check refuses such rows at start-up; stay safe if one slips through.
    std::optional<PlayStat> stat = statIndex ? playStatAt(*statIndex, playStats.size()) : std::nullopt;
    if (!stat || !amount) continue;
    // Reaching the amount exactly is enough.
    if (statValue(playStats, *stat) >= *amount) {
      row[kTeamAvailabilityColumn] = "Unlocked";
      opened.push_back(static_cast<int>(i));
    }
  }
  return opened;
}

}  // namespace sh
