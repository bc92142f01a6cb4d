#pragma once
#include <cstdint>
#include <vector>

#include "game/game_state/team_table.h"

namespace sh {

/// Opens every "Locked" row whose statistic has reached its amount, rewriting column 2 in
/// place; returns the opened rows in ascending order.
std::vector<int> unlockTeams(TeamTable& teams, const std::vector<int32_t>& playStats);

}  // namespace sh
