#pragma once

namespace sh {

// Registers every asset the game looks up by path: the team table, sprites, sounds.
void registerContent();

inline constexpr const char* kTeamTablePath = "data/teams.txt";

}  // namespace sh
