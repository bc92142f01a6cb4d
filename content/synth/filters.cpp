/*
 * Works out biquad coefficients for three responses. Each setter turns frequency and q into a
 * shared cosine and alpha, then passes its raw coefficients to set.
 */
#include "content/synth/filters.h"

#include <algorithm>

namespace sh::content::synth {

Biquad::Shape Biquad::shape(float freq, float q, float rate) {
  // Kept under Nyquist so that a sweep can never make the filter blow up.
  const float w = kTau * std::clamp(freq, 10.0f, 0.45f * rate) / rate;
  // The floor on q keeps the division finite when q is zero or negative.
  return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}

// Dividing by a0 here spares the per-sample code that step. The delay state z1_ and z2_ is left
// alone, so re-tuning does not restart the filter.
Biquad& Biquad::set(float b0, float b1, float b2, float a0, float a1, float a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
  return *this;
}

Biquad& Biquad::setLowPass(float freq, float q, float rate) {
  const Shape s = shape(freq, q, rate);
  const float k = 1.0f - s.cosw;
  return set(0.5f * k, k, 0.5f * k, 1.0f + s.alpha, -2.0f * s.cosw, 1.0f - s.alpha);
}

Biquad& Biquad::setHighPass(float freq, float q, float rate) {
  const Shape s = shape(freq, q, rate);
  const float k = 1.0f + s.cosw;
  return set(0.5f * k, -k, 0.5f * k, 1.0f + s.alpha, -2.0f * s.cosw, 1.0f - s.alpha);
}

Biquad& Biquad::setBandPass(float freq, float q, float rate) {
  const Shape s = shape(freq, q, rate);
  return set(s.alpha, 0.0f, -s.alpha, 1.0f + s.alpha, -2.0f * s.cosw, 1.0f - s.alpha);
}

}  // namespace sh::content::synth
