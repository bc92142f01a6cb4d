#include "game/menus/button_grid.h"

#include <algorithm>

namespace sh {

ButtonGridLayout layoutButtonGrid(const ButtonGridSpec& spec) {
  ButtonGridLayout out;
  const int c = std::max(spec.columns, 1);
  out.columns = c;
  out.rows = spec.count / c;
  const float w = spec.area.x;
  const float h = spec.area.y;
  const float bw = spec.button.x;
  const float bh = spec.button.y;
  const float gx = (w - bw * static_cast<float>(c)) / static_cast<float>(c + 1);
  // Fewer buttons than one row would divide by zero; lay them out as one row.
  const float gy = (h / static_cast<float>(std::max(out.rows, 1)) - bh) * 0.5f;
  out.centres.reserve(static_cast<size_t>(std::max(spec.count, 0)));
  for (int i = 0; i < spec.count; ++i) {
    const float col = static_cast<float>(i % c);
    const float row = static_cast<float>(i / c);
    out.centres.push_back({gx + 0.5f * bw - 0.5f * w + (gx + bw) * col,
                           spec.topFactor * h - 2.0f * gy - (gy + spec.rowStepFactor * bh) * row});
  }
  return out;
}

}  // namespace sh
