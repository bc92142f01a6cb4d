#pragma once
#include <functional>
#include <string>

#include "engine/core/input.h"
#include "engine/core/routine.h"

namespace sh {

inline constexpr const char* kLandscape = "Landscape";
inline constexpr const char* kPortrait = "Portrait";

/// A square screen counts as portrait.
inline std::string orientationOf(const Screen& s) {
  return s.width > s.height ? kLandscape : kPortrait;
}

// The shared orientation watch: checks at once, then every `period` seconds of game time (so it
// stands still while paused). `onChange` gets the orientation whenever it differs from
// *lastActedOn and decides itself whether to store it there.
Routine orientationWatch(const std::string* lastActedOn, float period, std::function<void()> everyCheck,
                         std::function<void(const std::string&)> onChange);

}  // namespace sh
