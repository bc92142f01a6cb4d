#pragma once

namespace sh::content {

// The match scene's pictures, registered as sprites: "Match/ball" (the ball's skin), "Match/target"
// (the aim point), "Match/targetZone" (its mark on the grass), "Match/diveMarker", "Match/tapHint",
// "Match/lampSave", "Match/lampGoal", "Match/lampDark", "Match/streakGlove", "Match/gauge".
void registerMatchSprites();

}  // namespace sh::content
