#include "engine/ui/backends/gl_ui_textures.h"

#include "engine/ui/backends/gl_ui_quads.h"

namespace sh {
namespace {

// About two seconds at 60 frames per second.
constexpr uint64_t kKeepFrames = 120;

}  // namespace

GlUiTextures::GlUiTextures(TextRaster& raster)
    : raster_(raster),
      images_(kKeepFrames, [](Image& i) { glDeleteTextures(1, &i.name); }),
      texts_(kKeepFrames, [](TextImage& t) { glDeleteTextures(1, &t.name); }) {}

GLuint GlUiTextures::image(const std::shared_ptr<Texture>& texture, uint64_t frame) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() != static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4)
    return 0;
  Image* cached = images_.find(texture.get(), frame);
  const bool fresh = cached && !cached->source.owner_before(texture) &&
                     !texture.owner_before(cached->source) && cached->width == texture->width &&
                     cached->height == texture->height && cached->data == texture->rgba.data();
  if (fresh) return cached->name;
  // A changed texture reuses its GL name; insert() would release it.
  Image next{cached ? cached->name : 0, texture, texture->width, texture->height, texture->rgba.data()};
  next.name = GlUiQuads::upload(*texture, next.name);
  if (cached) {
    *cached = next;
    return cached->name;
  }
  return images_.insert(texture.get(), next, frame).name;
}

const GlUiTextures::TextImage* GlUiTextures::text(const TextKey& key, TextAlignment alignment,
                                                  uint64_t frame) {
  if (const TextImage* hit = texts_.find(key, frame)) return hit->name ? hit : nullptr;
  TextImage made;
  if (raster_.render(key.text, key.pixelSize, key.wrapWidth, alignment, scratch_))
    made = {GlUiQuads::upload(scratch_, 0), scratch_.width, scratch_.height};
  // Misses are kept too (name 0), so a string with nothing to draw is not rendered again each frame.
  const TextImage& kept = texts_.insert(key, made, frame);
  return kept.name ? &kept : nullptr;
}

void GlUiTextures::evict(uint64_t frame) {
  images_.evict(frame);
  texts_.evict(frame);
}

}  // namespace sh
