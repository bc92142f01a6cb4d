/*
 * Maps words from one Mersenne Twister onto integer and float ranges by plain arithmetic, so equal
 * seeds give equal draws.
 */
#include "engine/core/random.h"

namespace sh {

Random::Random() {
  std::random_device rd;
  engine_.seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

void Random::seed(uint64_t s) {
  engine_.seed(static_cast<std::mt19937::result_type>(s ^ (s >> 32)));
}

uint32_t Random::next() {
  return static_cast<uint32_t>(engine_());
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Written out rather than std::uniform_int_distribution so a seed gives the same game everywhere.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // The high half of the product scales the draw: with lo 2 and hi 5, a draw of 2^31 gives 2 + 1 =
  // 3.
  return static_cast<int>(lo + static_cast<int64_t>((static_cast<uint64_t>(next()) * span) >> 32));
}

float Random::value() {
  return static_cast<float>(static_cast<double>(next()) / 4294967295.0);
}

float Random::range(float lo, float hi) {
  return lo + (hi - lo) * value();
}

}  // namespace sh
