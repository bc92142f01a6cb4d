#pragma once
#include <string>
#include <vector>

#include "game/game_state/match_tally.h"

namespace sh {

/// The result screen's account of the match: saves, catches and credits; how the dives read the
/// shots; and, when the result opened teams, their names (upper-cased as the screens show names).
std::string matchSummaryText(const MatchTally& tally, const std::vector<std::string>& unlockedTeams);

}  // namespace sh
