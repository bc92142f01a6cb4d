/*
 * Keeps one GL texture per source texture, keyed by address, and falls back to a single white
 * texel. get() checks the entry against the source and calls upload() when they differ, then
 * stamps the frame number that evictUnused() later compares. Names handed out belong to the cache
 * and end with eviction or destruction.
 */
#include "engine/render/backends/gl_texture_cache.h"

#include <algorithm>

namespace sh {
namespace {

// Widening before the product avoids int overflow; a 2 by 2 image needs exactly 16 bytes.
bool wellFormed(const Texture& t) {
  return t.width > 0 && t.height > 0 &&
         t.rgba.size() == static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
}

}  // namespace

GlTextureCache::GlTextureCache() {
  const uint8_t px[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [texture, e] : entries_) glDeleteTextures(1, &e.name);
  glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::get(const std::shared_ptr<Texture>& texture, uint64_t frame) {
  if (!texture || !wellFormed(*texture)) return white_;
  Entry& e = entries_[texture.get()];
  // Neither owner ordering before the other means the same control block, which tells a new
  // texture at a reused address from the old one.
  const bool stale = !e.name || e.source.owner_before(texture) || texture.owner_before(e.source) ||
                     e.width != texture->width || e.height != texture->height ||
                     e.data != texture->rgba.data();
  if (stale) {
    e.source = texture;
    upload(*texture, e);
  }
  e.lastUsed = frame;
  return e.name;
}

void GlTextureCache::upload(const Texture& t, Entry& e) {
  e.width = t.width;
  e.height = t.height;
  e.data = t.rgba.data();
  if (!e.name) glGenTextures(1, &e.name);
  // Texture rows run from the top; texture coordinate v = 0 is the bottom row.
  const size_t row = static_cast<size_t>(t.width) * 4;
  flipped_.resize(t.rgba.size());
  for (int y = 0; y < t.height; ++y)
    std::copy_n(t.rgba.data() + static_cast<size_t>(t.height - 1 - y) * row, row,
                flipped_.data() + static_cast<size_t>(y) * row);
  glBindTexture(GL_TEXTURE_2D, e.name);
  // An alignment of 8 left by other code would expect padding after rows of odd width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped_.data());
  // Filtering and wrapping come from the backend's samplers.
  glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTextureCache::evictUnused(uint64_t frame, uint64_t keepFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The subtraction is unsigned, so frame must not be below lastUsed. With lastUsed 10 and
    // keepFrames 60, the entry goes at frame 71.
    if (it->second.source.expired() || frame - it->second.lastUsed > keepFrames) {
      glDeleteTextures(1, &it->second.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sh
