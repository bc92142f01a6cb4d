#pragma once
#include "engine/ui/backends/gl_api.h"

#include <cstdint>
#include <memory>

#include "engine/core/assets.h"
#include "engine/ui/backends/frame_cache.h"
#include "engine/ui/backends/text_key.h"
#include "engine/ui/backends/text_raster.h"

namespace sh {

// The UI's GPU textures: images' textures by identity and rendered texts by TextKey. Entries
// unused for a while are freed, so a counter that changes every frame leaves no trail of textures.
class GlUiTextures {
 public:
  struct TextImage {
    GLuint name = 0;
    int width = 0;  // pixels
    int height = 0;
  };

  explicit GlUiTextures(TextRaster& raster);

  /// The texture's GL name, or 0 for null or malformed textures.
  GLuint image(const std::shared_ptr<Texture>& texture, uint64_t frame);
  /// The rendered text, or null when there is nothing to draw (or no font).
  const TextImage* text(const TextKey& key, TextAlignment alignment, uint64_t frame);
  void evict(uint64_t frame);

 private:
  struct Image {
    GLuint name = 0;
    std::weak_ptr<Texture> source;  // a freed texture's address may come back for another one
    int width = 0;
    int height = 0;
    const uint8_t* data = nullptr;
  };

  TextRaster& raster_;
  FrameCache<const Texture*, Image> images_;
  FrameCache<TextKey, TextImage, TextKeyHash> texts_;
  Texture scratch_;
};

}  // namespace sh
