#pragma once
#include <cmath>

#include "content/synth/signal.h"

namespace sh::content::synth {

/// sin(2π·cycles), accurate to about 1e-6 and much cheaper than std::sin; any cycles value.
inline float sineOfCycles(float cycles) {
  // Rounding by truncation is much cheaper than std::floor and exact enough for a phase.
  float x = cycles - static_cast<float>(static_cast<int>(cycles + (cycles >= 0.0f ? 0.5f : -0.5f)));
  // Fold to -0.25..0.25, where the odd polynomial below is accurate.
  if (x > 0.25f) x = 0.5f - x;
  if (x < -0.25f) x = -0.5f - x;
  const float z = kTau * x, z2 = z * z;
  return z * (1.0f + z2 * (-1.0f / 6 + z2 * (1.0f / 120 + z2 * (-1.0f / 5040 + z2 * (1.0f / 362880)))));
}

// A running phase in cycles, for oscillators whose pitch may change every sample.
class Phase {
 public:
  explicit Phase(float start = 0.0f, float rate = kRate) : cycles_(start), perSample_(1.0f / rate) {}
  /// Advances by one sample at `freq` Hz and returns the phase before the step.
  float step(float freq) {
    const float p = cycles_;
    cycles_ += freq * perSample_;
    if (cycles_ >= 1.0f) cycles_ -= std::floor(cycles_);
    return p;
  }
  float sine(float freq) { return sineOfCycles(step(freq)); }
  /// A band-limited sawtooth (polyBLEP), -1..1: bright without aliasing whistles.
  float saw(float freq) {
    const float dt = freq * perSample_;
    const float p = step(freq);
    float y = 2.0f * p - 1.0f;
    if (p < dt) {
      const float t = p / dt;
      y -= t + t - t * t - 1.0f;
    } else if (p > 1.0f - dt) {
      const float t = (p - 1.0f) / dt;
      y -= t * t + t + t + 1.0f;
    }
    return y;
  }

 private:
  float cycles_;
  float perSample_;
};

/// Frequency of a MIDI note (69 = A 440 Hz).
inline float noteHz(int midi) {
  return 440.0f * std::exp2((static_cast<float>(midi) - 69.0f) / 12.0f);
}

}  // namespace sh::content::synth
