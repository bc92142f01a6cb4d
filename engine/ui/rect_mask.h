#pragma once
#include "engine/core/component.h"

namespace sh {

// Clips what its object's descendants draw, and where they take the pointer, to its object's
// rectangle; a scrolled list or a long text stays inside its frame.
class RectMask : public Component {};

}  // namespace sh
