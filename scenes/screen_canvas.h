#pragma once
#include "engine/core/world.h"

namespace sh {
class Text;
}

namespace sh {

/// A screen's own canvas: tagged "otherCanvas", with the canvas group the overlay hides it through.
GameObject& makeScreenCanvas(World& world, const char* name);

/// A label straight over the 3D view gets a dark rim, so it stays readable on grass, sky and stands.
Text& readableOverScene(Text& label);

/// The menus' camera and sun: the stadium backdrop seen from the stands.
void makeMenuCamera(World& world);

}  // namespace sh
