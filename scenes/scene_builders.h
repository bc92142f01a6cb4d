#pragma once
#include "engine/core/world.h"

namespace sh {

/// The app flag (AppEnv::flag) that puts the test controls into the match scene.
inline constexpr const char* kTestButtonsFlag = "test-buttons";

void buildStartScene(World& world);
void buildMainMenuScene(World& world);
void buildTeamSelectionScene(World& world);
void buildMatchIntroScene(World& world);
void buildActionScene(World& world);
void buildMatchResultScene(World& world);

/// The persistent manager with its overlay; part of the main menu scene.
void buildPersistentManager(World& world);

}  // namespace sh
