#pragma once
#include "engine/core/world.h"

namespace sh {

/// A screen's own canvas: tagged "otherCanvas", with the canvas group the overlay hides it through.
GameObject& makeScreenCanvas(World& world, const char* name);

/// The menus' camera and sun: the stadium backdrop seen from the stands.
void makeMenuCamera(World& world);

}  // namespace sh
