#pragma once
#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

namespace sh::ui {

// Colours are sRGB with straight alpha, as the canvases draw them.

/// Relative luminance of an opaque sRGB colour, 0 (black) to 1 (white).
inline float relativeLuminance(const glm::vec4& c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

/// `front` over `back` by its alpha; the result is opaque when `back` is.
inline glm::vec4 over(const glm::vec4& front, const glm::vec4& back) {
  const float a = std::clamp(front.a, 0.0f, 1.0f);
  return {front.r * a + back.r * (1.0f - a), front.g * a + back.g * (1.0f - a),
          front.b * a + back.b * (1.0f - a), a + back.a * (1.0f - a)};
}

/// Contrast ratio of two opaque colours, 1 (none) to 21 (black on white); order does not matter.
inline float contrastRatio(const glm::vec4& a, const glm::vec4& b) {
  const float la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

/// The ratio that text of any size needs to be readable for most eyes.
inline constexpr float kReadableContrast = 4.5f;

}  // namespace sh::ui
