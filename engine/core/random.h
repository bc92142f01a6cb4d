#pragma once
#include <cstdint>
#include <random>

namespace sh {

// The shared random generator. Integer ranges are half-open [lo, hi), float ranges closed [lo, hi].
class Random {
 public:
  Random();  // seeded from the system's entropy
  void seed(uint64_t seed);
  /// lo when hi <= lo.
  int range(int lo, int hi);
  float range(float lo, float hi);
  /// A float in [0, 1].
  float value();

 private:
  uint32_t next();
  std::mt19937 engine_;
};

}  // namespace sh
