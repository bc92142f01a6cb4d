#pragma once
#include "engine/core/world.h"

namespace sh {

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kMainMenuScene = "Main Menu";
inline constexpr const char* kTeamSelectionScene = "Team Selection";
inline constexpr const char* kMatchIntroScene = "Match Intro";
inline constexpr const char* kActionScene = "Action";
inline constexpr const char* kMatchResultScene = "Match Result";

/// The scenes in build order: the start-up scene first, then the five screens.
void registerScenes(World& world);

}  // namespace sh
