/*
 * Paints small icon textures in memory, pixel by pixel, and registers them as assets under fixed
 * names. A flag is worked out from its row of a colour table with one sample per pixel, the
 * padlock from distance formulas with four. Both start from a cleared texture and write through
 * the same pixel helper, with x or u running right and y or v running down.
 */
#include "content/flags.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/resources.h"

namespace sh::content {
namespace {

enum class Pattern { VerticalThirds, HorizontalThirds, VerticalStripes, Halves, Cross, Diagonal };

// Only the two thirds patterns read c; the others paint with a and b alone.
struct FlagLook {
  uint32_t a, b, c;  // 0xRRGGBB
  Pattern pattern;
};

// Club colours by table row, close to the kits the team table names.
constexpr FlagLook kFlags[kFlagCount] = {
    {0x2a52be, 0xffffff, 0x2a52be, Pattern::VerticalThirds},    // Riverside Rovers
    {0xd01c1f, 0xffffff, 0xd01c1f, Pattern::VerticalStripes},   // Harbour City
    {0x228b22, 0xffffff, 0xffd700, Pattern::HorizontalThirds},  // Kestrel Park
    {0xffd700, 0x1f4fbf, 0xffd700, Pattern::Cross},             // Sunport Athletic
    {0xff8c00, 0x111111, 0xff8c00, Pattern::HorizontalThirds},  // Amber Valley
    {0x87ceeb, 0x000080, 0x87ceeb, Pattern::VerticalThirds},    // Lakeshore United
    {0x800000, 0x87ceeb, 0x800000, Pattern::Halves},            // Old Quarry
    {0xffffff, 0x111111, 0xffffff, Pattern::VerticalStripes},   // Northgate Wanderers
    {0x111111, 0xffffff, 0x111111, Pattern::Diagonal},          // Saltmarsh Sporting
    {0x000080, 0xffffff, 0x000080, Pattern::Cross},             // Copperhill
    {0x7f1734, 0x87ceeb, 0x7f1734, Pattern::HorizontalThirds},  // Thornbury
    {0x6a0dad, 0xffffff, 0x6a0dad, Pattern::VerticalThirds},    // Redcliffe Albion
    {0xd4af37, 0x111111, 0xd4af37, Pattern::VerticalStripes},   // Eastbrook
    {0x008080, 0xffffff, 0x008080, Pattern::Halves},            // Marlow Bay
    {0x50c878, 0xffffff, 0x50c878, Pattern::HorizontalThirds},  // Glenford Celtic
    {0xdc143c, 0x000080, 0xdc143c, Pattern::Diagonal},          // Ironbridge
    {0xc0c0c0, 0x000080, 0xc0c0c0, Pattern::Cross},             // Silverton
    {0x32cd32, 0x006400, 0x32cd32, Pattern::VerticalStripes},   // Meadowvale
    {0xffc0cb, 0x111111, 0xffc0cb, Pattern::VerticalThirds},    // Rosewood
    {0x800020, 0xd4af37, 0x800020, Pattern::HorizontalThirds},  // Castlegate
    {0x0047ab, 0xffffff, 0x0047ab, Pattern::Halves},            // Bluewater Rangers
    {0xd3d3d3, 0x111111, 0xd3d3d3, Pattern::Diagonal},          // Highmoor
    {0xff2400, 0xffffff, 0xff2400, Pattern::Cross},             // Westhaven
    {0xf28500, 0x000080, 0xf28500, Pattern::VerticalThirds},    // Duneside
    {0xe6e6fa, 0x6a0dad, 0xe6e6fa, Pattern::VerticalStripes},   // Foxley Town
    {0x555555, 0xd01c1f, 0x555555, Pattern::HorizontalThirds},  // Stonecross
    {0x40e0d0, 0xffffff, 0x40e0d0, Pattern::Diagonal},          // Coral Coast
    {0xffdb58, 0x111111, 0xffdb58, Pattern::Halves},            // Ashford Vale
    {0xfffdd0, 0x800000, 0xfffdd0, Pattern::Cross},             // Whitecliff
    {0x00ffff, 0x000080, 0x00ffff, Pattern::VerticalThirds},    // Oceanside
    {0x006a4e, 0xffffff, 0x006a4e, Pattern::HorizontalThirds},  // Greenhollow
    {0x36454f, 0xd4af37, 0x36454f, Pattern::VerticalStripes},   // Blackstone Royals
};

uint32_t pick(const FlagLook& f, float u, float v) {
  switch (f.pattern) {
    case Pattern::VerticalThirds:
      return u < 1.0f / 3 ? f.a : u < 2.0f / 3 ? f.b : f.c;
    case Pattern::HorizontalThirds:
      return v < 1.0f / 3 ? f.a : v < 2.0f / 3 ? f.b : f.c;
    case Pattern::VerticalStripes:
      // Seven stripes, numbered 0 to 6: even ones take a, so both outer stripes match. At u = 0.5
      // the product is 3.5, stripe 3, which takes b.
      return static_cast<int>(u * 7.0f) % 2 == 0 ? f.a : f.b;
    case Pattern::Halves:
      return u < 0.5f ? f.a : f.b;
    case Pattern::Cross:
      // The v range is wider because the flag is less tall than wide: at 48 x 32 the bars come out
      // 10 columns and 8 rows thick.
      return (u > 0.4f && u < 0.6f) || (v > 0.38f && v < 0.62f) ? f.b : f.a;
    case Pattern::Diagonal:
      // With v running down, u + v = 1 joins the bottom left corner to the top right.
      return (u + v > 0.85f && u + v < 1.15f) ? f.b : f.a;
  }
  return f.a;
}

// x and y must lie inside the texture: an x equal to the width would land on the next row's first
// pixel.
void put(Texture& t, int x, int y, uint32_t rgb, uint8_t alpha) {
  uint8_t* p = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
  p[0] = static_cast<uint8_t>(rgb >> 16);
  p[1] = static_cast<uint8_t>(rgb >> 8);
  p[2] = static_cast<uint8_t>(rgb);
  p[3] = alpha;
}

std::shared_ptr<Texture> blank(std::string name, int width, int height) {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = width;
  t->height = height;
  // All zeros is transparent black, which the padlock relies on for the pixels it skips.
  t->rgba.assign(static_cast<size_t>(width * height * 4), 0);
  return t;
}

// The index is used directly as a table row, so it must be 0 to kFlagCount - 1.
std::shared_ptr<Texture> flag(int index) {
  constexpr int kW = 48, kH = 32;
  auto t = blank("Flags/" + std::to_string(index), kW, kH);
  const FlagLook& look = kFlags[index];
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool edge = x == 0 || y == 0 || x == kW - 1 || y == kH - 1;
      // Sampling at pixel centres keeps u and v strictly between 0 and 1: the last column gives
      // 47.5 / 48, still inside the seventh stripe.
      put(*t, x, y, edge ? 0x202020 : pick(look, (x + 0.5f) / kW, (y + 0.5f) / kH), 255);
    }
  return t;
}

// A gold padlock: a steel shackle over a body with a keyhole, edges smoothed over 2 x 2 samples so
// that it stays crisp from the team grid's small corner to the glove shop's larger one.
std::shared_ptr<Texture> padlock() {
  constexpr int kS = 64, kN = 2;
  auto t = blank(kPadlockTexture, kS, kS);
  auto shade = [](float x, float y, uint32_t& rgb) {
    // Distance from an inner box, less a 0.06 radius: the body spans 0.16 to 0.84 across and 0.43
    // to 0.95 down.
    const float bx = std::max(std::abs(x - 0.5f) - 0.28f, 0.0f),
                by = std::max(std::abs(y - 0.69f) - 0.2f, 0.0f);
    const float body = std::sqrt(bx * bx + by * by) - 0.06f;  // rounded corners
    // Negative between radii 0.135 and 0.265 around (0.5, 0.4), so the shackle has a dark rim on
    // its inner and outer edges alike.
    const float ring = std::abs(std::sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.4f) * (y - 0.4f)) - 0.2f) - 0.065f;
    const bool keyhole = std::sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.64f) * (y - 0.64f)) < 0.07f ||
                         (std::abs(x - 0.5f) < 0.03f && y > 0.64f && y < 0.8f);
    // Tested before the shackle, so the body hides the lower part of the ring.
    if (body < 0.0f) {
      rgb = body > -0.04f ? 0x8a6410 : keyhole ? 0x3a2a00 : y < 0.62f ? 0xf2c84b : 0xe0b030;
      return true;
    }
    if (ring < 0.0f && y < 0.55f) {
      rgb = ring > -0.03f ? 0x6e6e6e : 0xc8c8c8;
      return true;
    }
    return false;
  };
  for (int y = 0; y < kS; ++y)
    for (int x = 0; x < kS; ++x) {
      int hits = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kN; ++sy)
        for (int sx = 0; sx < kN; ++sx) {
          uint32_t rgb = 0;
          if (!shade((x + (sx + 0.5f) / kN) / kS, (y + (sy + 0.5f) / kN) / kS, rgb)) continue;
          ++hits;
          r += static_cast<int>(rgb >> 16);
          g += static_cast<int>((rgb >> 8) & 0xff);
          b += static_cast<int>(rgb & 0xff);
        }
      // Skipping here also keeps the divisions below from dividing by zero.
      if (!hits) continue;
      // The mean covers only the samples that hit, so edge pixels keep the padlock's colour and
      // coverage goes into alpha alone: two hits of four give 255 * 2 / 4 = 127.
      const uint32_t mean = static_cast<uint32_t>(r / hits) << 16 | static_cast<uint32_t>(g / hits) << 8 |
                            static_cast<uint32_t>(b / hits);
      put(*t, x, y, mean, static_cast<uint8_t>(255 * hits / (kN * kN)));
    }
  return t;
}

}  // namespace

// Each call paints all the textures afresh.
void registerFlags() {
  for (int i = 0; i < kFlagCount; ++i)
    Resources::registerAsset<Texture>("Flags/" + std::to_string(i), flag(i));
  Resources::registerAsset<Texture>(kPadlockTexture, padlock());
}

}  // namespace sh::content
