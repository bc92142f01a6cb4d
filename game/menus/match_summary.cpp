#include "game/menus/match_summary.h"

namespace sh {

std::string matchSummaryText(const MatchTally& tally, const std::vector<std::string>& unlockedTeams) {
  std::string text = "SAVES " + std::to_string(tally.saves) + "   CATCHES " + std::to_string(tally.catches) +
                     "   CREDITS EARNED " + std::to_string(tally.creditsEarned) + "\n";
  // Three grades to a line: five on one would not fit a phone held upright at a readable size.
  constexpr size_t kGradesPerLine = 3;
  for (size_t i = 0; i < kDiveGrades.size(); ++i) {
    if (i > 0) text += i % kGradesPerLine == 0 ? "\n" : "   ";
    text += std::string(kDiveGrades[i].text) + " " + std::to_string(tally.gradeCount(kDiveGrades[i].grade));
  }
  if (!unlockedTeams.empty()) {
    text += unlockedTeams.size() == 1 ? "\nTEAM UNLOCKED: " : "\nTEAMS UNLOCKED: ";
    for (size_t i = 0; i < unlockedTeams.size(); ++i) text += (i > 0 ? ", " : "") + unlockedTeams[i];
  }
  return text;
}

}  // namespace sh
