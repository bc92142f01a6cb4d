#pragma once

namespace sh::content {

// Where the match is played (metres): the goal faces the penalty spots along +z.
inline constexpr float kGoalLineZ = 50.0f;
/// Half the 7.32 m between the inner edges of the posts.
inline constexpr float kGoalHalfWidth = 3.66f;
/// Ground to the underside of the bar.
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kPostRadius = 0.06f;
/// From the goal line to the back of the net.
inline constexpr float kNetDepth = 1.8f;
inline constexpr float kBallRadius = 0.11f;

}  // namespace sh::content
