#pragma once
#include "engine/platform/gl_api.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/assets.h"
#include "engine/ui/backends/atlas_packer.h"
#include "engine/ui/backends/ui_picture.h"

namespace sh {

// One RGBA texture shared by the UI's small pictures (texts, sprites, plain white), so that a
// canvas draws in one call. Pictures are only added; when it is full, reset() drops them all at
// once and everything placed before must be placed again. Needs a current GL context.
class GlUiAtlas {
 public:
  static constexpr int kSize = 1024;
  /// Pictures taller than this get a texture of their own (a wide line of text fits).
  static constexpr int kTallest = kSize / 4;

  GlUiAtlas();
  ~GlUiAtlas();
  GlUiAtlas(const GlUiAtlas&) = delete;
  GlUiAtlas& operator=(const GlUiAtlas&) = delete;

  /// Counts the resets: a picture placed in an earlier generation is gone.
  uint64_t generation() const { return generation_; }
  /// Stores `part` of `image` (rows from the top; `part` counted from its bottom-left) with a ring
  /// of one texel around it, filled as a texture clamped at the image's edges would be sampled
  /// there. The picture stands for the whole image. Nothing when there is no room.
  std::optional<UiPicture> put(const Texture& image, const PixelBox& part);
  void reset();

 private:
  GLuint name_ = 0;
  AtlasPacker packer_{kSize};
  uint64_t generation_ = 0;
  std::vector<uint8_t> scratch_;
};

}  // namespace sh
