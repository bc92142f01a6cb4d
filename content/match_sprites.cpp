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

// The aim point is told by its shape as well as its red: a cross through two rings, every stroke
// edged in black so it stands out from grass by brightness alone.
bool targetStroke(float u, float v, float grow) {
  float r = radius(u, v);
  bool cross = (std::abs(u - 0.5f) < 0.025f + grow || std::abs(v - 0.5f) < 0.025f + grow) && r < 0.42f + grow;
  return (r > 0.36f - grow && r < 0.46f + grow) || (r > 0.16f - grow && r < 0.22f + grow) || cross;
}

unsigned target(float u, float v) {
  if (targetStroke(u, v, 0.0f)) return 0xFF3030F0u;
  return targetStroke(u, v, 0.03f) ? 0x000000E0u : 0u;
}

// The zone on the grass: a ring broken into dashes, so it is not mistaken for the dive marker's
// solid ring whatever colours the eye sees.
unsigned zone(float u, float v) {
  const float r = radius(u, v);
  const float turn = std::atan2(v - 0.5f, u - 0.5f) / 6.2831853f + 0.5f;
  const bool dash = std::fmod(turn * 12.0f, 1.0f) < 0.6f;
  if (!dash) return 0u;
  if (r > 0.31f && r < 0.45f) return 0xFFE040D0u;
  return r > 0.28f && r < 0.48f ? 0x000000B0u : 0u;
}

// The dive marker: a solid ring with a dot in its middle.
unsigned diveMarker(float u, float v) {
  const float r = radius(u, v);
  if ((r > 0.32f && r < 0.44f) || r < 0.08f) return 0x40C0FFE0u;
  return (r > 0.29f && r < 0.47f) || r < 0.11f ? 0x000000B0u : 0u;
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
  add("Match/targetZone", paintTexture("targetZone", 64, zone));
  add("Match/diveMarker", paintTexture("diveMarker", 64, diveMarker));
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
