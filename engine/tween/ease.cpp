/*
 * Maps linear progress to an eased fraction. The input is clamped and both ends return early, so
 * the curves work strictly between 0 and 1. Back and Elastic results can leave that range, so
 * callers must cope with fractions below 0 or above 1.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace sh {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas of equal curvature, each with its own low point and each meeting the next at 1.
// For t = 0.5 the second applies: t becomes about -0.045, and the result is 0.0156 + 0.75 = 0.766.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float easeValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // At t = 1 the OutElastic formula would give about 1.0005, so the ends are returned exactly.
  if (t == 0.0f || t == 1.0f) return t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the constant is enlarged to keep the overshoot at
      // about a tenth, as in InBack.
      constexpr float c = kBack * 1.525f;
      float u = 2.0f * t;
      return t < 0.5f ? (u * u * ((c + 1.0f) * u - c)) / 2.0f
                      : ((u - 2.0f) * (u - 2.0f) * ((c + 1.0f) * (u - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
  }
  return t;
}

}  // namespace sh
