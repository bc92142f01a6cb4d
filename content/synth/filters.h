#pragma once
#include <cmath>

#include "content/synth/signal.h"

namespace sh::content::synth {

// One-pole low-pass; `highPass` gives what the low-pass takes away.
class OnePole {
 public:
  explicit OnePole(float cutoff) { setCutoff(cutoff); }
  void setCutoff(float cutoff) { a_ = 1.0f - std::exp(-kTau * cutoff / kRate); }
  float lowPass(float x) { return y_ += a_ * (x - y_); }
  float highPass(float x) { return x - lowPass(x); }

 private:
  float a_ = 0.0f;
  float y_ = 0.0f;
};

// Second-order filter with the usual audio-cookbook responses. A filter may be re-tuned while
// it runs (a sweep); its state carries over.
class Biquad {
 public:
  static Biquad lowPass(float freq, float q = 0.7071f, float rate = kRate) {
    return Biquad().setLowPass(freq, q, rate);
  }
  static Biquad highPass(float freq, float q = 0.7071f, float rate = kRate) {
    return Biquad().setHighPass(freq, q, rate);
  }
  /// Unity gain at the centre.
  static Biquad bandPass(float freq, float q, float rate = kRate) {
    return Biquad().setBandPass(freq, q, rate);
  }

  Biquad& setLowPass(float freq, float q, float rate = kRate);
  Biquad& setHighPass(float freq, float q, float rate = kRate);
  Biquad& setBandPass(float freq, float q, float rate = kRate);

  float operator()(float x) {
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  struct Shape {
    float cosw, alpha;
  };
  static Shape shape(float freq, float q, float rate);
  Biquad& set(float b0, float b1, float b2, float a0, float a1, float a2);

  float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
  float z1_ = 0.0f, z2_ = 0.0f;
};

}  // namespace sh::content::synth
