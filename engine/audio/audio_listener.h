#pragma once

namespace sh {

// The ears of the game: one for the whole program, so its settings are global.
struct AudioListener {
  /// While set, no source advances or is heard; sources keep their own playing/paused state.
  static inline bool pause = false;
  /// Master volume, 0..1.
  static inline float volume = 1.0f;
};

}  // namespace sh
