/*
 * Glides between random targets, one step per sample.
 */
#include "content/synth/noise.h"

namespace sh::content::synth {

Wander::Wander(uint32_t seed, float perSecond, float lo, float hi, float rate)
    : noise_(seed), lo_(lo), hi_(hi), step_(perSecond / rate) {
  from_ = noise_.range(lo_, hi_);
  to_ = noise_.range(lo_, hi_);
}

float Wander::next() {
  x_ += step_;
  if (x_ >= 1.0f) {
    // Keeping the remainder holds the average pace. The old target becomes the new start, so the
    // output does not jump.
    x_ -= 1.0f;
    from_ = to_;
    to_ = noise_.range(lo_, hi_);
  }
  const float s = x_ * x_ * (3.0f - 2.0f * x_);  // smoothstep: no corners at the targets
  return from_ + (to_ - from_) * s;
}

}  // namespace sh::content::synth
