#pragma once

namespace sh::content {

/// Metres between neighbouring cords of the goal net.
inline constexpr float kNetMesh = 0.12f;

}  // namespace sh::content
