#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state/play_stats.h"

namespace sh {

using TeamRow = std::vector<std::string>;
using TeamTable = std::vector<TeamRow>;

// Columns of a team row.
inline constexpr int kTeamNameColumn = 0;
inline constexpr int kTeamStrengthColumn = 1;
inline constexpr int kTeamAvailabilityColumn = 2;
inline constexpr int kTeamUnlockStatColumn = 3;
inline constexpr int kTeamUnlockAmountColumn = 4;
inline constexpr int kTeamKitFirstColumn = 5;
inline constexpr int kTeamKitLastColumn = 10;
inline constexpr int kTeamSkinMixColumn = 12;
inline constexpr int kTeamColumns = 13;
// Statistics from cups won to matches won can unlock a team; they are the ones with requirement texts.
inline constexpr int kTeamUnlockStatCount = static_cast<int>(PlayStat::MatchesWon) + 1;

// Rows at every '\n', columns at every ',', empty pieces kept, nothing trimmed; but a leading UTF-8
// byte-order mark is dropped, and so is the one empty piece after a line feed that ends the text.
TeamTable splitTeamTable(std::string_view text);

// A decimal integer with optional sign and surrounding white space ('\r' included); nullopt for
// anything else or a value outside int32.
std::optional<int> parseTeamInt(std::string_view field);

// The team's name as the screens show it: column 0 upper-cased; empty for a row outside the table.
std::string teamDisplayName(const TeamTable& table, int row);

// Column 12 without carriage returns and line feeds; empty for a short row.
std::string skinMixOf(const TeamRow& row);

struct TeamTableProblem {
  int line;    // 1-based; 0 for the whole table
  int column;  // 0-based; -1 for the whole table
  std::string message;
};

// First breach of the limits the game relies on, or nullopt. minRows is 6 * levelsNum + 2 for the
// cup draw. Kit colour names are left to unknownKitColours.
std::optional<TeamTableProblem> checkTeamTable(const TeamTable& table, int minRows);

// Every kit colour (columns 5..10) the colour table does not know; such a slot is painted black.
std::vector<TeamTableProblem> unknownKitColours(const TeamTable& table);

// For example: Team table line 4, column 1: strength "abc" is not a non-negative integer
std::string describe(const TeamTableProblem& p);

}  // namespace sh
