#pragma once
#include "engine/core/world.h"

namespace sh {

/// A screen's own canvas: tagged "otherCanvas", with the canvas group the overlay hides it through.
GameObject& makeScreenCanvas(World& world, const char* name);

}  // namespace sh
