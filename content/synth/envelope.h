#pragma once
#include <algorithm>
#include <cmath>

#include "content/synth/signal.h"

namespace sh::content::synth {

/// exp(-t / seconds): a natural decay with time constant `seconds`.
inline float decay(float t, float seconds) {
  return t <= 0.0f ? 1.0f : std::exp(-t / seconds);
}

/// 0 → 1 over `seconds` with an S-shaped curve; 1 after.
inline float rise(float t, float seconds) {
  if (t <= 0.0f) return 0.0f;
  if (t >= seconds) return 1.0f;
  const float x = t / seconds;
  return x * x * (3.0f - 2.0f * x);
}

/// A struck or plucked sound: a short linear attack, then a decay with time constant `decaySeconds`.
inline float strike(float t, float attackSeconds, float decaySeconds) {
  if (t < 0.0f) return 0.0f;
  if (t < attackSeconds) return t / attackSeconds;
  return decay(t - attackSeconds, decaySeconds);
}

/// A held sound: rises over `attack`, holds until `length`, then falls over `release`.
inline float hold(float t, float attack, float length, float release) {
  if (t < 0.0f) return 0.0f;
  const float up = rise(t, attack);
  return t <= length ? up : up * (1.0f - rise(t - length, release));
}

// The same decay as `decay`, one sample at a time, without an exp per sample.
class Decay {
 public:
  explicit Decay(float seconds, float rate = kRate) : factor_(std::exp(-1.0f / (seconds * rate))) {}
  float next() {
    const float v = value_;
    value_ *= factor_;
    if (value_ < 1e-9f) value_ = 0.0f;  // never into denormals, which are slow to multiply
    return v;
  }

 private:
  float factor_;
  float value_ = 1.0f;
};

// The same shape as `strike`, one sample at a time.
class Strike {
 public:
  Strike(float attackSeconds, float decaySeconds, float rate = kRate)
      : attackStep_(1.0f / std::max(attackSeconds * rate, 1.0f)), decay_(decaySeconds, rate) {}
  float next() {
    if (attack_ < 1.0f) return attack_ = std::min(attack_ + attackStep_, 1.0f);
    return decay_.next();
  }

 private:
  float attackStep_;
  float attack_ = 0.0f;
  Decay decay_;
};

}  // namespace sh::content::synth
