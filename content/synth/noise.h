#pragma once
#include <cstdint>

namespace sh::content::synth {

// White noise from a fixed seed, so every run makes the same sounds; never the game's generator.
class WhiteNoise {
 public:
  explicit WhiteNoise(uint32_t seed) : state_(seed ? seed : 1u) {}
  /// -1..1
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
  }
  /// 0..1
  float uniform() { return 0.5f + 0.5f * next(); }
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

 private:
  uint32_t state_;
};

// Noise falling 3 dB per octave, closer to what many voices or wind sound like than white noise.
class PinkNoise {
 public:
  explicit PinkNoise(uint32_t seed) : white_(seed) {}
  /// Roughly -1..1.
  float next() {
    const float w = white_.next();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return 0.25f * (b0_ + b1_ + b2_ + w * 0.1848f);
  }

 private:
  WhiteNoise white_;
  float b0_ = 0.0f, b1_ = 0.0f, b2_ = 0.0f;
};

// A value that drifts smoothly between random targets: the slow life of a crowd or a voice.
class Wander {
 public:
  /// New targets about `perSecond` times a second, each within lo..hi; `rate` is the sample rate.
  Wander(uint32_t seed, float perSecond, float lo, float hi, float rate = 44100.0f);
  float next();

 private:
  WhiteNoise noise_;
  float lo_, hi_;
  float step_;  // per sample, of the 0..1 way to the next target
  float from_, to_, x_ = 0.0f;
};

}  // namespace sh::content::synth
