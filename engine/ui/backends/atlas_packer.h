#pragma once
#include <optional>

namespace sh {

// Finds room for rectangles in a fixed square, row by row: each row is as tall as the tallest box
// put in it so far, and a box goes in the first row with room that wastes little height. Nothing
// is given back one by one; when there is no room left, everything is dropped at once with reset().
class AtlasPacker {
 public:
  struct Box {
    int x = 0, y = 0, width = 0, height = 0;
  };

  explicit AtlasPacker(int size) : size_(size) {}

  int size() const { return size_; }
  /// Room for a `width` x `height` box, or nothing when it does not fit any more (or at all).
  std::optional<Box> place(int width, int height);
  void reset();

 private:
  struct Row {
    int y = 0, height = 0, used = 0;
  };
  static constexpr int kMaxRows = 256;

  int size_;
  Row rows_[kMaxRows];
  int rowCount_ = 0;
  int top_ = 0;  // where the next row starts
};

}  // namespace sh
