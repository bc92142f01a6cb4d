#pragma once
#include <array>

#include "game/match/dive_grade.h"

namespace sh {

// What one match has brought so far, for the result screen; it starts afresh with every match.
struct MatchTally {
  int saves = 0;
  int catches = 0;
  int creditsEarned = 0;
  std::array<int, kDiveGradeCount> grades{};

  void countGrade(DiveGrade grade) { ++grades[static_cast<size_t>(grade)]; }
  int gradeCount(DiveGrade grade) const { return grades[static_cast<size_t>(grade)]; }
};

}  // namespace sh
