/*
 * Paints the grass and the advertising boards pixel by pixel as opaque RGBA. Each texture is made
 * on the first call and kept in a static, so later callers share the same object. Both start from
 * blank() and fill every pixel through put(); the grass takes its noise from hash(), so it looks
 * the same on every run.
 */
#include "content/pitch_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sh::content {
namespace {

// A fixed hash, not the game's random generator: the art must not move the game's dice.
float hash(uint32_t x, uint32_t y) {
  // Unsigned arithmetic wraps by definition, so the same x and y always give the same value, from
  // 0 to 1 inclusive.
  uint32_t h = x * 374761393u + y * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

std::shared_ptr<Texture> blank(const char* name, int w, int h) {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = w;
  t->height = h;
  t->rgba.resize(static_cast<size_t>(w * h * 4));
  return t;
}

// Clamped before rounding, since a value above 1 would not fit the byte. The position is not
// checked.
void put(Texture& t, int x, int y, float r, float g, float b) {
  uint8_t* p = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
  p[0] = static_cast<uint8_t>(std::lround(std::clamp(r, 0.0f, 1.0f) * 255.0f));
  p[1] = static_cast<uint8_t>(std::lround(std::clamp(g, 0.0f, 1.0f) * 255.0f));
  p[2] = static_cast<uint8_t>(std::lround(std::clamp(b, 0.0f, 1.0f) * 255.0f));
  p[3] = 255;
}

}  // namespace

std::shared_ptr<Texture> grassTexture() {
  static const std::shared_ptr<Texture> texture = [] {
    const int n = 128;
    auto t = blank("grass", n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Each half of the texture is one stripe, so repeats alternate light and dark, each stripe
        // 5.5 m wide at kGrassRepeat.
        const bool light = y < n / 2;
        // Blades: fine noise, a little coarser noise so the stripes are not flat.
        const float fine = hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) - 0.5f;
        // Whole-number division gives each block of 8 by 8 pixels one value.
        const float coarse = hash(static_cast<uint32_t>(x / 8), static_cast<uint32_t>(y / 8)) - 0.5f;
        // The noise moves the brightness by at most 9 percent either way, less than the 16 percent
        // between the stripes.
        const float k = (light ? 1.0f : 0.84f) * (1.0f + 0.12f * fine + 0.06f * coarse);
        put(*t, x, y, 0.20f * k, 0.50f * k, 0.17f * k);
      }
    return t;
  }();
  return texture;
}

std::shared_ptr<Texture> boardsTexture() {
  static const std::shared_ptr<Texture> texture = [] {
    const int w = 256, h = 32;
    auto t = blank("boards", w, h);
    struct Ad {
      float r, g, b;
    } const ads[] = {{0.85f, 0.1f, 0.12f}, {0.08f, 0.25f, 0.6f}, {0.95f, 0.7f, 0.05f}, {0.1f, 0.55f, 0.25f}};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Four boards of 64 pixels fill the width: x = 130 falls on board 2, at lx = 2.
        const Ad& ad = ads[(x / 64) % 4];
        const int lx = x % 64;
        // Two white bars of "lettering", one long and one short, on each board.
        const bool word = (y > 9 && y < 16 && lx > 8 && lx < 56) || (y > 18 && y < 23 && lx > 16 && lx < 40);
        if (word)
          put(*t, x, y, 0.97f, 0.97f, 0.97f);
        else
          put(*t, x, y, ad.r, ad.g, ad.b);
      }
    return t;
  }();
  return texture;
}

}  // namespace sh::content
