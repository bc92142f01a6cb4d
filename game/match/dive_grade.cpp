#include "game/match/dive_grade.h"

#include <cmath>

namespace sh {

DiveGrade gradeDive(std::optional<float> markerX, float crossingX) {
  if (!markerX) return DiveGrade::NoDive;
  const float off = std::abs(*markerX - crossingX);
  if (off <= kPerfectReadMetres) return DiveGrade::PerfectRead;
  if (off <= kCloseReadMetres) return DiveGrade::Close;
  // Halves split at the middle of the goal; a ball dead centre is on neither.
  if (*markerX * crossingX < 0.0f) return DiveGrade::WrongSide;
  return DiveGrade::Misread;
}

const char* diveGradeText(DiveGrade grade) {
  for (const DiveGradeRule& rule : kDiveGrades)
    if (rule.grade == grade) return rule.text;
  return "";
}

}  // namespace sh
