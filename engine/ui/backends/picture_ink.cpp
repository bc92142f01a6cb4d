/*
 * Scans a picture's alpha from the top row down, turning each run of rows that have non-zero alpha
 * into one box, and can merge such boxes into their common bounds.
 */
#include "engine/ui/backends/picture_ink.h"

#include <algorithm>

namespace sh {

void inkBands(const Texture& image, std::vector<PixelBox>& out) {
  out.clear();
  const int w = image.width, h = image.height;
  if (w <= 0 || h <= 0 || image.rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return;
  int bandTop = -1, left = w, right = -1;
  auto close = [&](int endRow) {  // rows bandTop..endRow-1 from the top
    // Rows count from the top but boxes from the bottom: in an image 10 rows high, a band on rows
    // 2 to 4 closes with endRow 5, giving y = 10 - 5 = 5 and height 3.
    out.push_back({left, h - endRow, right + 1 - left, endRow - bandTop});
    bandTop = -1;
    left = w;
    right = -1;
  };
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = image.rgba.data() + static_cast<size_t>(y) * w * 4;
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
      if (row[x * 4 + 3] != 0) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) {
      if (bandTop >= 0) close(y);
      continue;
    }
    if (bandTop < 0) bandTop = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  // A band touching the last row has no clear row after it, so the loop never closes it.
  if (bandTop >= 0) close(h);
}

PixelBox boundsOf(const std::vector<PixelBox>& bands) {
  if (bands.empty()) return {};
  int x0 = bands[0].x, y0 = bands[0].y, x1 = x0 + bands[0].width, y1 = y0 + bands[0].height;
  for (const PixelBox& b : bands) {
    x0 = std::min(x0, b.x);
    y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.width);
    y1 = std::max(y1, b.y + b.height);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace sh
