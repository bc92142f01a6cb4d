/*
 * Packs pictures into one texture. put() reserves a box, copies the pixels with their border into
 * a scratch buffer, flipping the rows, uploads that and returns texture coordinates for the whole
 * image. The constructor and put() leave the atlas bound to GL_TEXTURE_2D. reset() frees the boxes
 * and moves the generation on, which tells holders of older pictures to place them again.
 */
#include "engine/ui/backends/gl_ui_atlas.h"

#include <algorithm>

namespace sh {

GlUiAtlas::GlUiAtlas() {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // Cleared, so that a mistake shows as nothing rather than as another picture.
  const std::vector<uint8_t> clear(static_cast<size_t>(kSize) * kSize * 4, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlUiAtlas::~GlUiAtlas() {
  glDeleteTextures(1, &name_);
}

std::optional<UiPicture> GlUiAtlas::put(const Texture& image, const PixelBox& part) {
  // The copy below reads rows straight from rgba, so a buffer shorter than width * height * 4
  // bytes is refused.
  if (image.width <= 0 || image.height <= 0 || part.width <= 0 || part.height <= 0 ||
      image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
    return std::nullopt;
  // One extra texel on each side for the ring.
  const int w = part.width + 2, h = part.height + 2;
  const std::optional<AtlasPacker::Box> box = packer_.place(w, h);
  if (!box) return std::nullopt;
  scratch_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    // Rows of the part from its bottom; the image's rows run from its top.
    const int fromBottom = std::clamp(part.y - 1 + y, 0, image.height - 1);
    const uint8_t* row =
        image.rgba.data() + static_cast<size_t>(image.height - 1 - fromBottom) * image.width * 4;
    for (int x = 0; x < w; ++x) {
      // For a part starting at x = 0, the first column asks for -1 and gets column 0 again, which
      // repeats the image's edge; inside the image the ring takes the real neighbour.
      const int from = std::clamp(part.x - 1 + x, 0, image.width - 1);
      std::copy_n(row + static_cast<size_t>(from) * 4, 4,
                  scratch_.data() + (static_cast<size_t>(y) * w + x) * 4);
    }
  }
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, box->x, box->y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());

  const float size = static_cast<float>(kSize);
  UiPicture p;
  p.texture = name_;
  p.size = {image.width, image.height};
  // The part's first texel sits one in from the box's corner.
  const glm::vec2 origin(static_cast<float>(box->x + 1 - part.x), static_cast<float>(box->y + 1 - part.y));
  // origin is where the whole image's corner would lie, possibly outside the atlas: with part.x =
  // 10 and box x = 0 it is -9, so image column 10 lands on texel 1, just inside the ring.
  p.uvMin = origin / size;
  p.uvMax = (origin + glm::vec2(p.size)) / size;
  // Half a texel in from the box's edges, so that linear filtering does not blend in a
  // neighbouring picture.
  p.clampMin = (glm::vec2(box->x, box->y) + 0.5f) / size;
  p.clampMax = (glm::vec2(box->x + w, box->y + h) - 0.5f) / size;
  return p;
}

void GlUiAtlas::reset() {
  // The old texels stay in the texture until new pictures overwrite them.
  packer_.reset();
  ++generation_;
}

}  // namespace sh
