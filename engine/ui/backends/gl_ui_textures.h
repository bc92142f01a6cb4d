#pragma once
#include "engine/platform/gl_api.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/ui/backends/frame_cache.h"
#include "engine/ui/backends/gl_ui_atlas.h"
#include "engine/ui/backends/text_key.h"
#include "engine/ui/backends/text_raster.h"
#include "engine/ui/backends/ui_picture.h"

namespace sh {

// The UI's pictures on the GPU: images' textures by identity and rendered texts by TextKey, in
// the shared atlas where they fit and in textures of their own where they do not. Entries unused
// for a while are let go of, so a counter that changes every frame leaves no trail. When the atlas
// runs full it is emptied once a frame (after `beforeAtlasReset`, which must send every draw that
// still uses it) and filled again from what is asked for; what does not fit even then gets a
// texture of its own, so a crowded screen costs draws, never pictures.
class GlUiTextures {
 public:
  struct TextImage {
    UiPicture picture;
    std::vector<PixelBox> ink;  // the text's lines, in its pixels; empty when nothing shows
    GLuint own = 0;             // a texture of its own, or 0 in the atlas
    uint64_t generation = 0;    // the atlas's, when placed there
  };

  GlUiTextures(TextRaster& raster, std::function<void()> beforeAtlasReset);

  /// The texture's picture, or null for null or malformed textures.
  const UiPicture* image(const std::shared_ptr<Texture>& texture, uint64_t frame);
  /// The rendered text, or null when there is nothing to draw (or no font).
  const TextImage* text(const TextKey& key, TextAlignment alignment, uint64_t frame);
  /// A white pixel, for plain rectangles.
  const UiPicture& white(uint64_t frame);
  void evict(uint64_t frame);
  /// How often the atlas has been emptied.
  uint64_t atlasResets() const { return atlas_.generation(); }

 private:
  struct Image {
    UiPicture picture;
    GLuint own = 0;
    uint64_t generation = 0;
    std::weak_ptr<Texture> source;  // a freed texture's address may come back for another one
    int width = 0;
    int height = 0;
    const uint8_t* data = nullptr;
  };

  /// `part` of `image` in the atlas, emptying it once this frame when it is full; else nothing.
  std::optional<UiPicture> place(const Texture& image, const PixelBox& part, uint64_t frame);
  bool current(const UiPicture& picture, GLuint own, uint64_t generation) const {
    return own || (picture.texture && generation == atlas_.generation());
  }
  static UiPicture whole(GLuint name, int width, int height);

  TextRaster& raster_;
  std::function<void()> beforeAtlasReset_;
  GlUiAtlas atlas_;
  uint64_t lastReset_ = ~uint64_t{0};
  FrameCache<const Texture*, Image> images_;
  FrameCache<TextKey, TextImage, TextKeyHash> texts_;
  UiPicture white_;
  uint64_t whiteGeneration_ = ~uint64_t{0};
  Texture scratch_;
  Texture whitePixel_;
};

}  // namespace sh
