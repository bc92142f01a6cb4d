#pragma once
#include "engine/core/world.h"

namespace sh::content {

/// A stadium model: pitch, stands on three sides, floodlight masts. Returns its root object.
GameObject& buildStadium(World& world, const char* name);

}  // namespace sh::content
