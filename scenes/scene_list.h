#pragma once
#include "engine/core/world.h"
#include "game/game_state/scene_names.h"

namespace sh {

/// The scenes in build order: the start-up scene first, then the five screens.
void registerScenes(World& world);

}  // namespace sh
