#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sh {

// What each counter of `playStats` counts; the numbers are the file's array indexes.
enum class PlayStat : size_t {
  CupsWon = 0,
  MatchesPlayed = 1,
  GoalsScored = 2,
  SavesMade = 3,
  MatchesWon = 4,
  MatchesLost = 5,
};

/// Length of a fresh statistics array; 6 to 9 are kept at 0 for the file's sake.
inline constexpr size_t kPlayStatsDimension = 10;

constexpr size_t indexOf(PlayStat s) {
  return static_cast<size_t>(s);
}

/// The statistic a team table index names; nullopt outside the array of `size` counters.
std::optional<PlayStat> playStatAt(int index, size_t size = kPlayStatsDimension);

/// The counter's value; 0 when a short array lacks it.
int32_t statValue(const std::vector<int32_t>& stats, PlayStat s);

/// Adds one to the counter; a short array is left as it is.
void countStat(std::vector<int32_t>& stats, PlayStat s);

}  // namespace sh
