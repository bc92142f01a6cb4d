#pragma once
#include <vector>

#include "engine/core/random.h"

namespace sh {

// Shirt numbers 2..15 of both sides, shuffled independently with alternating draws.
struct ShirtNumbers {
  std::vector<int> ours;
  std::vector<int> theirs;
};

inline constexpr int kShirtNumberCount = 14;

ShirtNumbers shuffleShirtNumbers(Random& rng);

}  // namespace sh
