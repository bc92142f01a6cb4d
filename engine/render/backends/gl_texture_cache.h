#pragma once
#include "engine/platform/gl_api.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/assets.h"

namespace sh {

// GPU copies of textures for meshes: mipmapped, uploaded on first use. A texture's
// copy is made again when its pixels are replaced (new size or new buffer) and freed when the
// texture is gone or unused for a while.
class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  /// The texture's GL name; a plain white one for null or malformed textures.
  GLuint get(const std::shared_ptr<Texture>& texture, uint64_t frame);
  GLuint white() const { return white_; }
  void evictUnused(uint64_t frame, uint64_t keepFrames);

 private:
  struct Entry {
    std::weak_ptr<Texture> source;  // a freed texture's address may come back for another one
    GLuint name = 0;
    int width = 0;
    int height = 0;
    const uint8_t* data = nullptr;
    uint64_t lastUsed = 0;
  };
  void upload(const Texture& texture, Entry& e);

  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<uint8_t> flipped_;
  GLuint white_ = 0;
};

}  // namespace sh
