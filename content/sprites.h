#pragma once
#include <memory>

#include "engine/core/assets.h"

namespace sh::content {

/// Procedural UI sprites, registered under their resource paths.
void registerSprites();

/// Registers `texture` as the sprite at `path`.
void registerSprite(const char* path, std::shared_ptr<Texture> texture);

/// A square RGBA texture filled by `shade(u, v)` (0..1 across, 0..1 down) returning 0xRRGGBBAA.
template <class F>
std::shared_ptr<Texture> paintTexture(const char* name, int size, F shade) {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = t->height = size;
  t->rgba.resize(static_cast<size_t>(size * size * 4));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      unsigned c = shade((x + 0.5f) / size, (y + 0.5f) / size);
      uint8_t* p = &t->rgba[static_cast<size_t>((y * size + x) * 4)];
      p[0] = static_cast<uint8_t>(c >> 24);
      p[1] = static_cast<uint8_t>(c >> 16);
      p[2] = static_cast<uint8_t>(c >> 8);
      p[3] = static_cast<uint8_t>(c);
    }
  return t;
}

}  // namespace sh::content
