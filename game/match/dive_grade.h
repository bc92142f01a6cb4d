#pragma once
#include <array>
#include <optional>

namespace sh {

// How well the keeper's dive read the shot: how far along the goal line (metres across the goal,
// 0 in its middle) the dive marker stood from where the ball crossed the line. Height is left out,
// as every shot dips well below its aim and the keeper's reach covers the rest. It is feedback
// only: it never touches the outcome or the credits.
enum class DiveGrade { PerfectRead, Close, WrongSide, Misread, NoDive };
inline constexpr int kDiveGradeCount = 5;

struct DiveGradeRule {
  DiveGrade grade;
  const char* text;
};
/// The grades in the order the result screen lists them, best read first.
inline constexpr std::array<DiveGradeRule, kDiveGradeCount> kDiveGrades{{
    {DiveGrade::PerfectRead, "PERFECT READ"},
    {DiveGrade::Close, "CLOSE"},
    {DiveGrade::Misread, "MISREAD"},
    {DiveGrade::WrongSide, "WRONG SIDE"},
    {DiveGrade::NoDive, "NO DIVE"},
}};
inline constexpr float kPerfectReadMetres = 0.5f;
inline constexpr float kCloseReadMetres = 1.2f;

/// `markerX` is empty when the player never tapped, so the keeper did not dive.
DiveGrade gradeDive(std::optional<float> markerX, float crossingX);
const char* diveGradeText(DiveGrade grade);

}  // namespace sh
