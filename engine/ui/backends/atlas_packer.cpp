#include "engine/ui/backends/atlas_packer.h"

namespace sh {

std::optional<AtlasPacker::Box> AtlasPacker::place(int width, int height) {
  if (width <= 0 || height <= 0 || width > size_ || height > size_) return std::nullopt;
  // A row at most a third taller than the box, so that short labels do not fill tall rows.
  Row* best = nullptr;
  for (int i = 0; i < rowCount_; ++i) {
    Row& r = rows_[i];
    if (r.height < height || r.height > height + height / 3 + 2 || size_ - r.used < width) continue;
    if (!best || r.height < best->height) best = &r;
  }
  if (!best) {
    if (rowCount_ == kMaxRows || size_ - top_ < height) return std::nullopt;
    best = &rows_[rowCount_++];
    *best = {top_, height, 0};
    top_ += height;
  }
  const Box box{best->used, best->y, width, height};
  best->used += width;
  return box;
}

void AtlasPacker::reset() {
  rowCount_ = 0;
  top_ = 0;
}

}  // namespace sh
