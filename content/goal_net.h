#pragma once
#include <memory>

#include "engine/core/assets.h"

namespace sh::content {

/// Metres between neighbouring cords of the goal net.
inline constexpr float kNetMesh = 0.12f;

// One square of the net's weave: a white cord along two edges and a hole elsewhere, to repeat
// every kNetMesh. Blended, so that far away the cords thin into a light veil.
std::shared_ptr<Texture> netCordTexture();

}  // namespace sh::content
