#include "content/glove_designs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "content/sprites.h"
#include "engine/core/resources.h"

namespace sh::content {
namespace {

constexpr int kSize = 128;
constexpr int kSamples = 2;  // per axis: edges are smoothed over 2 x 2 samples a pixel
constexpr float kPi = 3.14159265f;
constexpr float kOutline = 0.016f;
constexpr uint32_t kInk = 0x15171c;

enum class Motif {
  Plain,
  Band,
  HStripes,
  VStripes,
  Diagonal,
  Chevron,
  Dots,
  Checker,
  Split,
  Star,
  Bolt,
  Waves,
  Ring,
  Cross,
  Flames
};

struct GloveDesign {
  uint32_t base, palm, cuff, accent;  // 0xRRGGBB: backhand, latex tips, cuff, motif and strap
  Motif motif;
};

// By glove index: the dearer the glove, the bolder the look.
constexpr GloveDesign kDesigns[kGloveDesignCount] = {
    {0xf2f2f2, 0x3a3a3a, 0xf2f2f2, 0x1f5fbf, Motif::Band},      // 0 club white
    {0xd62828, 0x202020, 0xd62828, 0xffffff, Motif::HStripes},  // 1
    {0x1f4fbf, 0x202020, 0x1f4fbf, 0xffd43b, Motif::Diagonal},  // 2
    {0x2b9348, 0xf2f2f2, 0x1b5e20, 0xffffff, Motif::Chevron},   // 3
    {0x1a1a1a, 0xf2f2f2, 0x1a1a1a, 0xff7f11, Motif::Dots},      // 4
    {0xff7f11, 0x1a1a1a, 0xff7f11, 0x1a1a1a, Motif::Checker},   // 5
    {0xffd43b, 0x1a1a1a, 0x1a1a1a, 0x1a1a1a, Motif::Split},     // 6
    {0x6a1b9a, 0xf2f2f2, 0x6a1b9a, 0xffc300, Motif::Star},      // 7
    {0x00b4d8, 0x1a1a1a, 0x0077b6, 0x1a1a1a, Motif::Bolt},      // 8
    {0xff6fb5, 0xf2f2f2, 0xff6fb5, 0xffffff, Motif::Waves},     // 9
    {0x14213d, 0xf2f2f2, 0x14213d, 0xe63946, Motif::Ring},      // 10
    {0xa7f432, 0x1a1a1a, 0x1a1a1a, 0x1a1a1a, Motif::VStripes},  // 11
    {0xc0c4cc, 0xd62828, 0x5a5f6a, 0xd62828, Motif::Cross},     // 12
    {0x7a1f2b, 0x1a1a1a, 0x7a1f2b, 0xff9e00, Motif::Flames},    // 13
    {0x008c8c, 0xf2f2f2, 0x005f5f, 0xffffff, Motif::Dots},      // 14
    {0x1a1a1a, 0xd4af37, 0x1a1a1a, 0xd4af37, Motif::Bolt},      // 15
    {0xf2f2f2, 0xd62828, 0xd62828, 0xd62828, Motif::Flames},    // 16
    {0xd4af37, 0x1a1a1a, 0x1a1a1a, 0x1a1a1a, Motif::Star},      // 17
    {0x74c0fc, 0x1f4fbf, 0x1f4fbf, 0xffffff, Motif::Checker},   // 18
    {0x111111, 0x39ff14, 0x39ff14, 0x39ff14, Motif::Chevron},   // 19
};

// ---- the glove's outline: a backhand seen from behind, fingers up, thumb to the right ----

struct RoundBox {
  glm::vec2 centre, half;
  float radius;
};
constexpr RoundBox kCuff{{0.5f, 0.855f}, {0.205f, 0.105f}, 0.035f};
constexpr RoundBox kHand{{0.49f, 0.585f}, {0.235f, 0.165f}, 0.09f};
constexpr float kFingerBottom = 0.52f;
constexpr float kFingerHalfWidth = 0.054f;
constexpr std::array<float, 4> kFingerTop{0.17f, 0.10f, 0.09f, 0.14f};
constexpr float kFingertip = 0.085f;  // how far the latex wraps over the tips
constexpr glm::vec2 kThumbBase{0.70f, 0.66f}, kThumbTip{0.86f, 0.42f};
constexpr float kThumbRadius = 0.062f;
constexpr glm::vec2 kEmblem{0.49f, 0.6f};  // centre of the backhand motifs

float fingerX(int i) {
  return 0.31f + 0.12f * static_cast<float>(i);
}

RoundBox finger(int i) {
  const float top = kFingerTop[static_cast<size_t>(i)];
  return {{fingerX(i), (top + kFingerBottom) * 0.5f},
          {kFingerHalfWidth, (kFingerBottom - top) * 0.5f},
          kFingerHalfWidth};
}

float distance(const RoundBox& b, glm::vec2 p) {
  const glm::vec2 q = glm::abs(p - b.centre) - b.half + glm::vec2(b.radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - b.radius;
}

// Also gives how far along the thumb the point lies, 0 at its base and 1 at its tip.
float thumbDistance(glm::vec2 p, float* along) {
  const glm::vec2 pa = p - kThumbBase, ba = kThumbTip - kThumbBase;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  if (along) *along = h;
  return glm::length(pa - ba * h) - kThumbRadius;
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

bool insideStar(glm::vec2 p, glm::vec2 centre, float outer, float inner) {
  const glm::vec2 d = p - centre;
  const float r = glm::length(d);
  if (r >= outer) return false;
  const float sector = 2.0f * kPi / 5.0f;
  // Folded into one point's half-sector, tip up (v grows downwards).
  float a = std::atan2(d.x, -d.y);
  a = std::fmod(a + 2.0f * kPi + sector * 0.5f, sector) - sector * 0.5f;
  const glm::vec2 q(r * std::cos(a), r * std::abs(std::sin(a)));
  const glm::vec2 tip(outer, 0.0f), notch(inner * std::cos(sector * 0.5f), inner * std::sin(sector * 0.5f));
  const glm::vec2 edge = notch - tip, rel = q - tip;
  return edge.x * rel.y - edge.y * rel.x < 0.0f;
}

bool motifAt(Motif m, glm::vec2 p) {
  const float u = p.x, v = p.y;
  switch (m) {
    case Motif::Plain:
      return false;
    case Motif::Band:
      return v > 0.55f && v < 0.65f;
    case Motif::HStripes:
      return v > 0.2f && std::fmod(v * 14.0f, 2.0f) < 1.0f;
    case Motif::VStripes:
      return std::fmod(u * 17.0f, 2.0f) < 1.0f;
    case Motif::Diagonal:
      return std::fmod((u + v) * 9.0f, 2.0f) < 0.8f;
    case Motif::Chevron:
      return std::fmod((v + std::abs(u - kEmblem.x)) * 10.0f, 2.0f) < 0.9f;
    case Motif::Dots: {
      const glm::vec2 cell = glm::fract(p / 0.085f) - glm::vec2(0.5f);
      return glm::length(cell) < 0.3f;
    }
    case Motif::Checker:
      return (static_cast<int>(u * 11.0f) + static_cast<int>(v * 11.0f)) % 2 == 1;
    case Motif::Split:
      return u + 0.6f * v > 0.88f;
    case Motif::Star:
      return insideStar(p, kEmblem, 0.15f, 0.065f);
    case Motif::Bolt: {
      constexpr glm::vec2 pts[] = {{0.62f, 0.40f}, {0.45f, 0.58f}, {0.56f, 0.60f}, {0.40f, 0.76f}};
      float d = 1.0f;
      for (int i = 0; i < 3; ++i) d = std::min(d, segmentDistance(p, pts[i], pts[i + 1]));
      return d < 0.032f;
    }
    case Motif::Waves:
      return std::fmod(v * 12.0f + 0.6f * std::sin(u * 18.0f) + 4.0f, 2.0f) < 0.9f;
    case Motif::Ring:
      return std::abs(glm::length(p - kEmblem) - 0.1f) < 0.03f;
    case Motif::Cross:
      return std::abs(u - kEmblem.x) < 0.035f || std::abs(v - kEmblem.y) < 0.035f;
    case Motif::Flames:
      return v > 0.50f + 0.11f * std::abs(std::sin(u * kPi * 7.0f));
  }
  return false;
}

glm::vec3 rgb(uint32_t c) {
  return glm::vec3(static_cast<float>((c >> 16) & 0xff), static_cast<float>((c >> 8) & 0xff),
                   static_cast<float>(c & 0xff)) /
         255.0f;
}

// What a sample point of the picture shows. The outline is the same for every design, so it is
// worked out once and each design only colours it. Every part gets its own outline, so the
// fingers stand apart from the backhand and the cuff from the hand even at a small size.
enum class Surface : uint8_t { Outside, Ink, Strap, Badge, Cuff, Body, Palm };

Surface surfaceAt(glm::vec2 p) {
  auto part = [](float d, Surface inside) { return d > -kOutline ? Surface::Ink : inside; };
  if (float d = distance(kCuff, p); d < 0.0f) {
    const bool strap = p.y > 0.80f && p.y < 0.86f;
    const bool badge = glm::length(p - glm::vec2(0.5f, 0.91f)) < 0.026f;
    return part(d, strap ? Surface::Strap : badge ? Surface::Badge : Surface::Cuff);
  }
  if (float h = distance(kHand, p); h < 0.0f) return part(h, Surface::Body);
  for (int i = 0; i < 4; ++i) {
    const float fd = distance(finger(i), p);
    if (fd < 0.0f)
      return part(fd, p.y < kFingerTop[static_cast<size_t>(i)] + kFingertip ? Surface::Palm : Surface::Body);
  }
  float along = 0.0f;
  const float td = thumbDistance(p, &along);
  if (td < 0.0f) return part(td, along > 0.72f ? Surface::Palm : Surface::Body);
  return Surface::Outside;
}

struct GloveShape {
  std::vector<glm::vec2> points;  // kSamples x kSamples per pixel, row by row
  std::vector<Surface> surfaces;
};

const GloveShape& shape() {
  static const GloveShape o = [] {
    GloveShape out;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            const glm::vec2 p((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize,
                              (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize);
            out.points.push_back(p);
            out.surfaces.push_back(surfaceAt(p));
          }
    return out;
  }();
  return o;
}

struct Fill {
  glm::vec3 base, palm, cuff, accent;
  Motif motif;
  glm::vec3 ink;
};

glm::vec3 colourOf(const Fill& f, Surface s, glm::vec2 p) {
  switch (s) {
    case Surface::Outside:
    case Surface::Ink:
      return f.ink;
    case Surface::Strap:
      return f.accent;
    case Surface::Badge:
      return f.base;
    case Surface::Cuff:
      return f.cuff;
    case Surface::Body:
      return motifAt(f.motif, p) ? f.accent : f.base;
    case Surface::Palm:
      return f.palm;
  }
  return f.ink;
}

std::shared_ptr<Texture> paint(const std::string& name, const Fill& fill) {
  const GloveShape& samples = shape();
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = t->height = kSize;
  t->rgba.resize(static_cast<size_t>(kSize * kSize * 4));
  size_t i = 0;
  for (int px = 0; px < kSize * kSize; ++px) {
    glm::vec3 colour(0.0f);
    float alpha = 0.0f;
    for (int k = 0; k < kSamples * kSamples; ++k, ++i) {
      const Surface s = samples.surfaces[i];
      if (s == Surface::Outside) continue;
      const glm::vec2 p = samples.points[i];
      // A little light from above, as on the pitch.
      colour += glm::min(colourOf(fill, s, p) * (1.06f - 0.14f * p.y), glm::vec3(1.0f));
      alpha += 1.0f;
    }
    // Transparent edge texels keep the outline's colour, so filtering never brightens the rim.
    const glm::vec3 c = alpha > 0.0f ? colour / alpha : fill.ink;
    uint8_t* out = &t->rgba[static_cast<size_t>(px) * 4];
    for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(std::lround(c[k] * 255.0f));
    out[3] = static_cast<uint8_t>(std::lround(alpha / (kSamples * kSamples) * 255.0f));
  }
  return t;
}

// A rounded rectangle of w x h pixels: `border` pixels of `rim` around `fill` (seen at
// `fillAlpha`), one pixel of smoothing at the edge.
std::shared_ptr<Texture> roundedRect(const char* name, int w, int h, float radius, float border,
                                     glm::vec3 rim, glm::vec3 fill, float fillAlpha) {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = w;
  t->height = h;
  t->rgba.resize(static_cast<size_t>(w * h * 4));
  const glm::vec2 half(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f);
  const RoundBox shape{half, half - glm::vec2(1.0f), radius};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float d = distance(shape, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      const float onRim = border > 0.0f ? std::clamp(d + border + 0.5f, 0.0f, 1.0f) : 0.0f;
      const glm::vec3 c = fill + (rim - fill) * onRim;
      uint8_t* px = &t->rgba[static_cast<size_t>((y * w + x) * 4)];
      for (int k = 0; k < 3; ++k) px[k] = static_cast<uint8_t>(std::lround(c[k] * 255.0f));
      px[3] = static_cast<uint8_t>(std::lround(255.0f * cover * (fillAlpha + (1.0f - fillAlpha) * onRim)));
    }
  return t;
}

struct Painted {
  std::array<std::shared_ptr<Texture>, kGloveDesignCount> designs;
  std::shared_ptr<Texture> unaffordable, affordable, highlight, card;
};

const Painted& painted() {
  static const Painted p = [] {
    Painted out;
    for (int i = 0; i < kGloveDesignCount; ++i) {
      const GloveDesign& d = kDesigns[i];
      out.designs[static_cast<size_t>(i)] = paint(
          gloveDesignPath(i), {rgb(d.base), rgb(d.palm), rgb(d.cuff), rgb(d.accent), d.motif, rgb(kInk)});
    }
    // Out of reach: a dim shape with no colours to read. Within reach: the shape in gold, waiting.
    const glm::vec3 slate = rgb(0x454a55), gold = rgb(0xf4c542), amber = rgb(0xc98f12);
    out.unaffordable =
        paint(kGloveUnaffordablePath, {slate, slate, slate, slate, Motif::Plain, rgb(0x23262d)});
    out.affordable = paint(kGloveAffordablePath, {gold, amber, amber, amber, Motif::Star, rgb(0x5a3d00)});
    // Sized as the shop's button and the card on it, so that neither is stretched.
    out.highlight =
        roundedRect(kGloveHighlightPath, 170, 130, 20.0f, 5.0f, rgb(0xffd84d), rgb(0xffc733), 0.22f);
    out.card = roundedRect(kGloveCardPath, 154, 114, 14.0f, 0.0f, glm::vec3(1.0f), glm::vec3(1.0f), 1.0f);
    return out;
  }();
  return p;
}

}  // namespace

std::string gloveDesignPath(int index) {
  return "Gloves/" + std::to_string(index);
}

void registerGloveDesigns() {
  const Painted& p = painted();
  for (int i = 0; i < kGloveDesignCount; ++i)
    Resources::registerAsset<Texture>(gloveDesignPath(i), p.designs[static_cast<size_t>(i)]);
  Resources::registerAsset<Texture>(kGloveUnaffordablePath, p.unaffordable);
  Resources::registerAsset<Texture>(kGloveAffordablePath, p.affordable);
  registerSprite(kGloveHighlightPath, p.highlight);
  registerSprite(kGloveCardPath, p.card);
}

UvBox gloveUv(GlovePart part) {
  // Inside each part's outline, so the model's faces never pick up the ink or the transparent rim.
  constexpr float m = kOutline + 0.01f;
  // At the corners of a rounded box the outline comes in further.
  auto inner = [&](const RoundBox& b) {
    const float in = std::max(m, 0.3f * b.radius + m);
    return UvBox{b.centre - b.half + glm::vec2(in), b.centre + b.half - glm::vec2(in)};
  };
  switch (part) {
    case GlovePart::Hand:
      return inner(kHand);
    case GlovePart::Cuff:
      return inner(kCuff);
    case GlovePart::Finger0:
    case GlovePart::Finger1:
    case GlovePart::Finger2:
    case GlovePart::Finger3: {
      const int i = static_cast<int>(part) - static_cast<int>(GlovePart::Finger0);
      const RoundBox f = finger(i);
      // From the latex tip down to where the finger meets the hand.
      return {{f.centre.x - f.half.x * 0.6f, kFingerTop[static_cast<size_t>(i)] + 0.02f},
              {f.centre.x + f.half.x * 0.6f, kHand.centre.y - kHand.half.y}};
    }
    case GlovePart::Thumb: {
      const glm::vec2 mid = (kThumbBase + kThumbTip) * 0.5f;
      // An upright strip through the middle of the slanting thumb stays inside it.
      return {mid - glm::vec2(0.025f, 0.05f), mid + glm::vec2(0.025f, 0.05f)};
    }
  }
  return {{0.0f, 0.0f}, {1.0f, 1.0f}};
}

}  // namespace sh::content
