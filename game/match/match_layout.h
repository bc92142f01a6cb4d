#pragma once

namespace sh::match {

// Where the match scene puts things that the match's components rely on as well.

/// The match camera stands behind the goal at this depth; the director's orientation watch puts it
/// back there after every turn of the screen.
inline constexpr float kCameraZ = 65.0f;

}  // namespace sh::match
