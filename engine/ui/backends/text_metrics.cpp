#include "engine/ui/text_metrics.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/backends/text_raster.h"

namespace sh::ui {
namespace {

// Rough DejaVu Sans Bold proportions, for when the font is missing.
glm::vec2 estimate(const std::string& text, int fontSize, float wrapWidth) {
  const float charWidth = 0.62f * static_cast<float>(fontSize);
  const float perLine = std::max(1.0f, std::floor(std::max(wrapWidth, charWidth) / charWidth));
  float lines = 0.0f, widest = 0.0f;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const float chars = static_cast<float>(end - start);
    lines += std::max(1.0f, std::ceil(chars / perLine));
    widest = std::max(widest, std::min(chars, perLine) * charWidth);
    start = end + 1;
  }
  return {widest, lines * 1.17f * static_cast<float>(fontSize)};
}

}  // namespace

glm::vec2 measureText(const std::string& text, int fontSize, float wrapWidth) {
  if (text.empty() || fontSize <= 0) return {0.0f, 0.0f};
  // Rendering is the only way to learn how the font library breaks the lines; it is done once per
  // layout, never per frame.
  static TextRaster raster;
  static Texture scratch;
  const int wrap = static_cast<int>(std::lround(std::max(wrapWidth, 0.0f)));
  if (!raster.available() || !raster.render(text, fontSize, wrap, TextAlignment::TopLeft, scratch))
    return estimate(text, fontSize, wrapWidth);
  return {static_cast<float>(scratch.width), static_cast<float>(scratch.height)};
}

}  // namespace sh::ui
