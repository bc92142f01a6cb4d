#pragma once

namespace sh::content {

inline constexpr int kFlagCount = 32;
inline constexpr const char* kPadlockTexture = "UI/Icons/padlock";

/// Flags/0 .. Flags/31, one per row of the team table, painted in the club's colours; and the
/// padlock drawn over a locked team's flag.
void registerFlags();

}  // namespace sh::content
