#pragma once

namespace sh {

// The scenes in build order; the scene list registers them, the game loads and compares them.
inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kMainMenuScene = "Main Menu";
inline constexpr const char* kTeamSelectionScene = "Team Selection";
inline constexpr const char* kMatchIntroScene = "Match Intro";
inline constexpr const char* kActionScene = "Action";
inline constexpr const char* kMatchResultScene = "Match Result";

}  // namespace sh
