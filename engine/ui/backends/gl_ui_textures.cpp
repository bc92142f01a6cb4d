/*
 * Finds or makes the GL picture behind an image or a text. image() and text() ask their caches
 * first, and a cached picture counts only while it has a texture of its own or dates from the
 * atlas's present generation. Otherwise place() looks for room in the shared atlas, and an upload
 * of its own is the fallback. Emptying the atlas changes the generation, which outdates its
 * pictures at once without a walk through the caches; each is placed again when next asked for.
 */
#include "engine/ui/backends/gl_ui_textures.h"

#include "engine/ui/backends/gl_ui_quads.h"
#include "engine/ui/backends/picture_ink.h"

namespace sh {
namespace {

// About two seconds at 60 frames per second.
constexpr uint64_t kKeepFrames = 120;

bool fitsAtlas(int width, int height) {
  // With its ring.
  return width + 2 <= GlUiAtlas::kSize && height <= GlUiAtlas::kTallest;
}

}  // namespace

GlUiTextures::GlUiTextures(TextRaster& raster, std::function<void()> beforeAtlasReset)
    : raster_(raster),
      beforeAtlasReset_(std::move(beforeAtlasReset)),
      images_(kKeepFrames,
              [](Image& i) {
                // Pictures in the atlas have own at 0, and their space comes back only when the
                // atlas is emptied.
                if (i.own) glDeleteTextures(1, &i.own);
              }),
      texts_(kKeepFrames,
             [](TextImage& t) {
               if (t.own) glDeleteTextures(1, &t.own);
             }),
      whitePixel_{"white", 1, 1, {255, 255, 255, 255}} {}

UiPicture GlUiTextures::whole(GLuint name, int width, int height) {
  UiPicture p;
  p.texture = name;
  p.size = {width, height};
  // The centre of the outermost texels: a width of 100 allows 0.005 to 0.995.
  p.clampMin = glm::vec2(0.5f) / glm::vec2(p.size);
  p.clampMax = glm::vec2(1.0f) - p.clampMin;
  return p;
}

std::optional<UiPicture> GlUiTextures::place(const Texture& image, const PixelBox& part, uint64_t frame) {
  if (!fitsAtlas(part.width, part.height)) return std::nullopt;
  if (auto p = atlas_.put(image, part)) return p;
  if (lastReset_ == frame) return std::nullopt;  // emptied once already: no thrashing
  if (beforeAtlasReset_) beforeAtlasReset_();
  atlas_.reset();
  lastReset_ = frame;
  // This can fail too, and the callers then upload a texture of their own.
  return atlas_.put(image, part);
}

const UiPicture& GlUiTextures::white(uint64_t frame) {
  if (whiteGeneration_ != atlas_.generation() || !white_.texture) {
    if (auto p = place(whitePixel_, {0, 0, 1, 1}, frame)) {
      white_ = *p;
      whiteGeneration_ = atlas_.generation();
    }
  }
  return white_;
}

const UiPicture* GlUiTextures::image(const std::shared_ptr<Texture>& texture, uint64_t frame) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() != static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4)
    return nullptr;
  Image* cached = images_.find(texture.get(), frame);
  // Neither owner ordering before the other means the same shared object. The weak pointer keeps
  // that ownership record alive, so a new texture at a freed address does not pass for the old
  // one. Of the pixels only the buffer's address is compared.
  const bool same = cached && !cached->source.owner_before(texture) &&
                    !texture.owner_before(cached->source) && cached->width == texture->width &&
                    cached->height == texture->height && cached->data == texture->rgba.data();
  if (same && current(cached->picture, cached->own, cached->generation)) return &cached->picture;
  Image next{{}, 0, 0, texture, texture->width, texture->height, texture->rgba.data()};
  // A texture that has changed may change again: it gets a texture of its own (reusing its GL
  // name), so that it never fills the atlas with its old pictures.
  const bool changed = cached && !same;
  std::optional<UiPicture> atlased;
  if (!changed && !(cached && cached->own))
    atlased = place(*texture, {0, 0, texture->width, texture->height}, frame);
  if (atlased) {
    next.picture = *atlased;
    next.generation = atlas_.generation();
  } else {
    // Passing the old name on reuses that texture; 0 makes a new one.
    next.own = GlUiQuads::upload(*texture, cached ? cached->own : 0);
    next.picture = whole(next.own, texture->width, texture->height);
  }
  if (cached) {
    // An old texture that was not reused would have no owner left once the entry is overwritten.
    if (cached->own && cached->own != next.own) glDeleteTextures(1, &cached->own);
    *cached = next;
    return &cached->picture;
  }
  return &images_.insert(texture.get(), next, frame).picture;
}

const GlUiTextures::TextImage* GlUiTextures::text(const TextKey& key, TextAlignment alignment,
                                                  uint64_t frame) {
  TextImage* hit = texts_.find(key, frame);
  // An entry without ink has no picture to go stale, so it holds through atlas resets.
  if (hit && (hit->ink.empty() || current(hit->picture, hit->own, hit->generation)))
    return hit->ink.empty() ? nullptr : hit;
  TextImage made;
  if (raster_.render(key.text, key.pixelSize, key.wrapWidth, alignment, scratch_))
    inkBands(scratch_, made.ink);
  if (!made.ink.empty()) {
    // Only what shows is stored; the picture still stands for the whole text image.
    if (auto p = place(scratch_, boundsOf(made.ink), frame)) {
      made.picture = *p;
      made.generation = atlas_.generation();
    } else {
      made.own = GlUiQuads::upload(scratch_, hit ? hit->own : 0);
      made.picture = whole(made.own, scratch_.width, scratch_.height);
    }
  }
  if (hit) {
    // Also reached when the new picture went into the atlas or has no ink: made.own is then 0 and
    // the old texture is freed.
    if (hit->own && hit->own != made.own) glDeleteTextures(1, &hit->own);
    *hit = std::move(made);
    return hit->ink.empty() ? nullptr : hit;
  }
  // Misses are kept too (no ink), so a string with nothing to draw is not rendered again each frame.
  TextImage& kept = texts_.insert(key, std::move(made), frame);
  return kept.ink.empty() ? nullptr : &kept;
}

void GlUiTextures::evict(uint64_t frame) {
  images_.evict(frame);
  texts_.evict(frame);
}

}  // namespace sh
