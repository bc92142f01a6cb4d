/*
 * Fills both lists with 2 to 15 in order, then shuffles them in one shared loop.
 */
#include "game/game_state/shirt_numbers.h"

#include <utility>

namespace sh {

ShirtNumbers shuffleShirtNumbers(Random& rng) {
  ShirtNumbers s;
  for (int i = 0; i < kShirtNumberCount; ++i) {
    s.ours.push_back(i + 2);
    s.theirs.push_back(i + 2);
  }
  for (int i = 0; i < kShirtNumberCount; ++i) {
    // Fisher-Yates: slot i swaps with one from i to 13. Reordering the draws would change the
    // result for a given seed.
    std::swap(s.ours[static_cast<size_t>(i)], s.ours[static_cast<size_t>(rng.range(i, kShirtNumberCount))]);
    std::swap(s.theirs[static_cast<size_t>(i)],
              s.theirs[static_cast<size_t>(rng.range(i, kShirtNumberCount))]);
  }
  return s;
}

}  // namespace sh
