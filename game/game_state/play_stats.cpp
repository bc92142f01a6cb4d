/*
 * Reads and raises counters in a statistics vector whose length is not fixed, so an index is
 * compared with the actual size before use.
 */
#include "game/game_state/play_stats.h"

namespace sh {

std::optional<PlayStat> playStatAt(int index, size_t size) {
  if (index < 0 || static_cast<size_t>(index) >= size) return std::nullopt;
  return static_cast<PlayStat>(index);
}

int32_t statValue(const std::vector<int32_t>& stats, PlayStat s) {
  return indexOf(s) < stats.size() ? stats[indexOf(s)] : 0;
}

void countStat(std::vector<int32_t>& stats, PlayStat s) {
  if (indexOf(s) < stats.size()) ++stats[indexOf(s)];
}

}  // namespace sh
