/*
 * Draws the interface's icons from formulas instead of image files. Each shader maps a point of
 * the unit square to a packed RGBA colour, paintTexture runs it over the pixels, and
 * registerSprite wraps the result for lookup by path.
 */
#include "content/sprites.h"

#include <cmath>

#include "engine/core/resources.h"

namespace sh::content {
namespace {

constexpr float kPi = 3.14159265f;

// A white cog on a transparent ground: eight teeth around a ring.
unsigned cog(float u, float v) {
  float dx = u - 0.5f, dy = v - 0.5f;
  float r = std::sqrt(dx * dx + dy * dy);
  float a = std::atan2(dy, dx);
  // The added full turn keeps the angle positive for fmod. Each 45 degree period is half tooth,
  // radius 0.46, and half gap, radius 0.36.
  float outer = 0.36f + (std::fmod(a + 2 * kPi, 2 * kPi / 8) < kPi / 8 ? 0.1f : 0.0f);
  return r < outer && r > 0.16f ? 0xFFFFFFFFu : 0x00000000u;
}

// A white cross on a red disc.
unsigned closeCross(float u, float v) {
  float dx = u - 0.5f, dy = v - 0.5f;
  float r = std::sqrt(dx * dx + dy * dy);
  if (r > 0.47f) return 0;
  // Points where |dx| and |dy| nearly match lie on either diagonal, so one test draws both
  // strokes.
  bool onCross = std::abs(std::abs(dx) - std::abs(dy)) < 0.07f && r < 0.3f;
  return onCross ? 0xFFFFFFFFu : 0xD83A3AFFu;
}

}  // namespace

void registerSprite(const char* path, std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = path;
  sprite->texture = std::move(texture);
  Resources::registerAsset<Sprite>(path, sprite);
}

void registerSprites() {
  registerSprite("UI/Buttons/cog_button_2", paintTexture("cog_button_2", 64, cog));
  registerSprite("UI/Buttons/close_button", paintTexture("close_button", 64, closeCross));
}

}  // namespace sh::content
