#include "content/match_sprites.h"

#include <cmath>
#include <string>

#include "content/sprites.h"
#include "engine/core/resources.h"

namespace sh::content {
namespace {

void add(const char* path, std::shared_ptr<Texture> texture) {
  registerSprite(path, std::move(texture));
}

float radius(float u, float v) {
  return std::hypot(u - 0.5f, v - 0.5f);
}

// Black pentagon-like patches on white, by latitude and longitude of the sphere's texture.
unsigned ball(float u, float v) {
  float cu = std::fmod(u * 5.0f, 1.0f) - 0.5f,
        cv = std::fmod(v * 4.0f + (static_cast<int>(u * 5.0f) % 2) * 0.5f, 1.0f) - 0.5f;
  return cu * cu + cv * cv < 0.05f ? 0x202020FFu : 0xF4F4F4FFu;
}

unsigned ring(float u, float v, unsigned colour, float inner, float outer) {
  float r = radius(u, v);
  return r > inner && r < outer ? colour : 0u;
}

unsigned target(float u, float v) {
  float r = radius(u, v);
  bool cross = (std::abs(u - 0.5f) < 0.025f || std::abs(v - 0.5f) < 0.025f) && r < 0.42f;
  if (ring(u, v, 1, 0.36f, 0.46f) || ring(u, v, 1, 0.16f, 0.22f) || cross) return 0xFF3030E0u;
  return 0u;
}

unsigned disc(float u, float v, unsigned colour) {
  return radius(u, v) < 0.46f ? colour : 0u;
}

unsigned check(float u, float v) {
  if (radius(u, v) > 0.46f) return 0u;
  // Two strokes of a tick: down-right from the left, then up-right.
  bool a = std::abs((v - 0.45f) - (u - 0.3f)) < 0.07f && u > 0.25f && u < 0.45f;
  bool b = std::abs((v - 0.6f) + (u - 0.45f) * 1.4f) < 0.07f && u > 0.4f && u < 0.75f;
  return a || b ? 0xFFFFFFFFu : 0x2FA84FFFu;
}

unsigned cross(float u, float v) {
  if (radius(u, v) > 0.46f) return 0u;
  bool onCross = std::abs(std::abs(u - 0.5f) - std::abs(v - 0.5f)) < 0.06f && radius(u, v) < 0.3f;
  return onCross ? 0xFFFFFFFFu : 0xD23A3AFFu;
}

// A glove: a palm and four fingers pointing up (the texture's rows run from the top).
unsigned glove(float u, float v) {
  bool palm = u > 0.25f && u < 0.75f && v > 0.4f && v < 0.85f;
  bool fingers =
      v > 0.12f && v < 0.45f && u > 0.27f && u < 0.73f && std::fmod((u - 0.27f) / 0.115f, 1.0f) < 0.8f;
  bool thumb = u > 0.75f && u < 0.88f && v > 0.45f && v < 0.7f;
  return palm || fingers || thumb ? 0xF6F0E0FFu : 0u;
}

}  // namespace

void registerMatchSprites() {
  add("Match/ball", paintTexture("ball", 64, ball));
  add("Match/target", paintTexture("target", 64, target));
  add("Match/targetZone",
      paintTexture("targetZone", 64, [](float u, float v) { return ring(u, v, 0xFFE040C0u, 0.3f, 0.46f); }));
  add("Match/diveMarker",
      paintTexture("diveMarker", 64, [](float u, float v) { return ring(u, v, 0x40C0FFE0u, 0.32f, 0.44f); }));
  add("Match/tapHint", paintTexture("tapHint", 32, [](float u, float v) { return disc(u, v, 0xFFFFFFB0u); }));
  add("Match/lampSave", paintTexture("lampSave", 64, check));
  add("Match/lampGoal", paintTexture("lampGoal", 64, cross));
  add("Match/lampDark",
      paintTexture("lampDark", 64, [](float u, float v) { return disc(u, v, 0x30343CFFu); }));
  add("Match/streakGlove", paintTexture("streakGlove", 64, glove));
  add("Match/gauge",
      paintTexture("gauge", 128, [](float u, float v) { return ring(u, v, 0xFFFFFFFFu, 0.34f, 0.48f); }));
}

}  // namespace sh::content
