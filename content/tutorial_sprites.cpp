/*
 * Paints the tutorial's pictures in code and registers them under the names in the header. Small
 * helpers draw the hand, goal, ball, players and signs, and the slide functions layer them from
 * back to front, so the order of calls decides what covers what. Coordinates are pixels with y
 * growing downwards. `art` paints everything on first use and keeps the textures, and
 * `registerTutorialSprites` hands these same textures out on every call.
 */
#include "content/tutorial_sprites.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "content/picture.h"
#include "content/sprites.h"
#include "engine/core/resources.h"

namespace sh::content {
namespace {

using glm::vec2;

// Colours are 0xRRGGBBAA with the opacity in the lowest byte: `kNet` ends in 0x40, 64 of 255, so
// about a quarter of it shows. `glove` relies on this layout when it swaps in another opacity.
constexpr uint32_t kInk = 0x1B2233FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kSkin = 0xF2C9A0FFu;
constexpr uint32_t kNail = 0xFFE6D2FFu;
constexpr uint32_t kSleeve = 0x2F7FD8FFu;
constexpr uint32_t kTargetRed = 0xE03A3AFFu;
constexpr uint32_t kPost = 0xF4F4F4FFu;
constexpr uint32_t kNet = 0xFFFFFF40u;
constexpr uint32_t kKeeperKit = 0x2BB3A8FFu;
constexpr uint32_t kTakerKit = 0xD23A3AFFu;
constexpr uint32_t kShorts = 0x1E2A44FFu;
constexpr uint32_t kGlove = 0xF6F0E0FFu;
constexpr uint32_t kCuff = 0x36C46BFFu;
constexpr uint32_t kDiveMarker = 0x40C0FFFFu;
constexpr uint32_t kZone = 0xFFE040FFu;
constexpr uint32_t kGold = 0xF2C230FFu;
constexpr uint32_t kGoldDark = 0xB9851AFFu;
constexpr uint32_t kTick = 0x2FA84FFFu;
constexpr uint32_t kPath = 0xFFFFFFD8u;

constexpr int kSlideW = 640;
constexpr int kSlideH = 360;
// The height at which the stands end and the grass begins.
constexpr float kHorizon = 150.0f;

// ---- the hand: a right hand pointing up, drawn in a 128 x 176 frame with the fingertip at (44, 34)

constexpr vec2 kHandTip{44.0f, 34.0f};

// A segment in the hand's own frame; its thickness is given before scaling.
struct Stroke {
  vec2 a, b;
  float thickness;
};

// Index finger, knuckles of the curled fingers, thumb.
constexpr Stroke kHandStrokes[] = {
    {{44, 44}, {44, 104}, 26},  {{64, 98}, {64, 112}, 22},  {{82, 102}, {82, 114}, 22},
    {{98, 108}, {98, 118}, 20}, {{34, 124}, {18, 102}, 22},
};

// Places the hand by its fingertip: `at` moves `kHandTip` onto `tip` and scales everything else
// around it. With the tip at (420, 232) and a scale of 0.62, the palm corner (30, 92) lands at
// about (411.3, 268.0).
void hand(Picture& p, vec2 tip, float scale, bool pressing) {
  auto at = [&](vec2 q) { return tip + (q - kHandTip) * scale; };
  // This is added to a line's whole thickness, so half of it shows on each side; the boxes below
  // are therefore grown by `outline * 0.5f` at each edge to get the same rim.
  const float outline = 8.0f * scale;
  if (pressing) {
    p.ring(tip, 18.0f * scale, 4.0f * scale, 0xFFFFFFC8u);
    p.ring(tip, 29.0f * scale, 3.0f * scale, 0xFFFFFF70u);
  }
  // All the ink goes down before any skin. Outlining the parts one by one would leave dark seams
  // where a finger meets the palm.
  for (const Stroke& s : kHandStrokes) p.line(at(s.a), at(s.b), s.thickness * scale + outline, kInk);
  p.box(at({30, 92}) - outline * 0.5f, at({104, 150}) + outline * 0.5f, kInk, 24.0f * scale);
  p.box(at({36, 144}) - outline * 0.5f, at({100, 172}) + outline * 0.5f, kInk, 8.0f * scale);
  // Comes before the palm, which overlaps it from y 144 to 150 and so hides the upper edge of the
  // sleeve.
  p.box(at({36, 144}), at({100, 172}), kSleeve, 6.0f * scale);
  p.box(at({30, 92}), at({104, 150}), kSkin, 20.0f * scale);
  for (const Stroke& s : kHandStrokes) p.line(at(s.a), at(s.b), s.thickness * scale, kSkin);
  p.ellipse(at({44, 40}), vec2(7.0f, 8.0f) * scale, kNail);
}

// Scale 1 with the tip at `kHandTip` leaves the hand's frame unchanged. The header's `kFingerTip`
// repeats that point counted from the bottom, (176 - 34) / 176 = 142 / 176, so the two must change
// together.
std::shared_ptr<Texture> finger(const char* name, bool pressing) {
  Picture p(128, 176);
  hand(p, kHandTip, 1.0f, pressing);
  return p.texture(name);
}

// ---- pieces of the pictures

void target(Picture& p, vec2 c, float r) {
  p.disc(c, r + 2.5f, kInk);
  const float rings[] = {1.0f, 0.78f, 0.56f, 0.34f, 0.14f};
  // Goes from the largest disc to the smallest, each covering the middle of the one before, which
  // leaves rings. Even steps are red, so both the rim and the centre are red.
  for (int i = 0; i < 5; ++i) p.disc(c, r * rings[i], i % 2 == 0 ? kTargetRed : kWhite);
}

// Fills the whole slide, so it has to be the first thing drawn.
void pitch(Picture& p) {
  p.verticalGradient(0.0f, kHorizon, 0x18223AFFu, 0x2A3C63FFu);
  // Rows of seats in the stands.
  for (float y = 24.0f; y < kHorizon - 20.0f; y += 22.0f) p.box({0, y}, {kSlideW, y + 8.0f}, 0xFFFFFF0Cu);
  p.verticalGradient(kHorizon, kSlideH, 0x4CC158FFu, 0x2E9A3CFFu);
  // Stripes 40 pixels wide with gaps of 40: eight across the 640 pixels, faint enough to let the
  // gradient through.
  for (float x = 0.0f; x < kSlideW; x += 80.0f) p.box({x, kHorizon}, {x + 40.0f, kSlideH}, 0xFFFFFF0Eu);
}

// `min` is the top-left corner and `max` the foot of the right post; the ground line runs 60
// pixels past both posts.
void goal(Picture& p, vec2 min, vec2 max) {
  p.line({min.x - 60.0f, max.y}, {max.x + 60.0f, max.y}, 3.0f, 0xFFFFFFB0u);
  // Net lines start one step inside and stop before the far side, so none lies on a post: from 160
  // to 480 they run at 176, 192 and so on up to 464.
  for (float x = min.x + 16.0f; x < max.x; x += 16.0f) p.line({x, min.y}, {x, max.y}, 1.5f, kNet);
  for (float y = min.y + 16.0f; y < max.y; y += 16.0f) p.line({min.x, y}, {max.x, y}, 1.5f, kNet);
  // Up the left post, along the bar and down the right one; the bottom stays open. Drawn after the
  // net to cover the ends of its lines.
  const std::vector<vec2> frame = {{min.x, max.y}, min, {max.x, min.y}, max};
  p.polyline(frame, 14.0f, kInk);
  p.polyline(frame, 9.0f, kPost);
}

void ball(Picture& p, vec2 c, float r) {
  p.disc(c, r + 2.0f, kInk);
  p.disc(c, r, kPost);
  p.disc(c, r * 0.3f, 0x202020FFu);
  for (int i = 0; i < 5; ++i) {
    // Starts at -pi/2, which is straight up as y grows downwards, and goes on in fifths of a turn.
    // The spots reach out to 0.72 + 0.2 = 0.92 of the radius and so stay inside the ball.
    const float a = -1.5708f + static_cast<float>(i) * 1.2566f;
    p.disc(c + vec2(std::cos(a), std::sin(a)) * (r * 0.72f), r * 0.2f, 0x202020FFu);
  }
}

// A figure standing on `feet`, `h` pixels tall, arms raised when `armsUp`.
void player(Picture& p, vec2 feet, float h, uint32_t kit, bool armsUp, bool gloves) {
  // The body is laid out in hundredths of `h`, measured upwards from the feet, hence the minus in
  // `at`. With feet at (392, 344) and `h` 120, the left hip (-8, 46) lands at (382.4, 288.8).
  const float u = h / 100.0f;
  auto at = [&](float x, float y) { return feet + vec2(x, -y) * u; };
  const vec2 hipL = at(-8, 46), hipR = at(8, 46), shL = at(-14, 78), shR = at(14, 78);
  const vec2 handL = armsUp ? at(-34, 100) : at(-30, 50), handR = armsUp ? at(34, 100) : at(30, 50);
  // An ink pass a little wider than the shapes, then the shapes: every part gets an outline.
  for (const bool ink : {true, false}) {
    // In pixels and not scaled by `u`, so figures of any size get the same 2-pixel rim on each
    // side.
    const float extra = ink ? 4.0f : 0.0f;
    auto tone = [ink](uint32_t colour) { return ink ? kInk : colour; };
    p.line(hipL, at(-12, 2), 10.0f * u + extra, tone(kShorts));
    p.line(hipR, at(12, 2), 10.0f * u + extra, tone(kShorts));
    p.line(shL, handL, 8.0f * u + extra, tone(kit));
    p.line(shR, handR, 8.0f * u + extra, tone(kit));
    p.box(at(-17, 84) - extra * 0.5f, at(17, 42) + extra * 0.5f, tone(kit), 8.0f * u);
    p.disc(at(0, 94), 10.0f * u + extra * 0.5f, tone(kSkin));
  }
  // Hands come after both passes to lie on top of the sleeves. Gloves bring their own ink edge,
  // bare hands have none.
  if (gloves) {
    p.disc(handL, 7.5f * u + 2.0f, kInk).disc(handL, 7.5f * u, kGlove);
    p.disc(handR, 7.5f * u + 2.0f, kInk).disc(handR, 7.5f * u, kGlove);
  } else {
    p.disc(handL, 4.5f * u, kSkin).disc(handR, 4.5f * u, kSkin);
  }
}

// A goalkeeper's glove, fingers up, `s` pixels tall; `alpha` fades it for a trail.
void glove(Picture& p, vec2 c, float s, uint32_t alpha = 0xFF) {
  const float u = s / 100.0f;
  // Unlike in `player`, y is not flipped here: negative values point up, towards the fingertips.
  auto at = [&](float x, float y) { return c + vec2(x, y) * u; };
  // Clears the opacity byte and puts `alpha` in its place, so the ink, face and cuff fade alike;
  // 0x50 is 80 of 255, a bit under a third.
  const uint32_t ink = (kInk & 0xFFFFFF00u) | alpha, face = (kGlove & 0xFFFFFF00u) | alpha;
  const uint32_t cuff = (kCuff & 0xFFFFFF00u) | alpha;
  for (int pass = 0; pass < 2; ++pass) {
    const float extra = pass == 0 ? 6.0f : 0.0f;
    const uint32_t colour = pass == 0 ? ink : face;
    for (int f = 0; f < 4; ++f) {
      // Gives -21, -7, 7 and 21, evenly spaced about the middle. The two outer fingers end lower
      // than the inner ones.
      const float x = -21.0f + 14.0f * static_cast<float>(f);
      p.line(at(x, f == 0 || f == 3 ? -22 : -30), at(x, 0), 12.0f * u + extra, colour);
    }
    p.line(at(28, 10), at(40, -8), 13.0f * u + extra, colour);
    p.box(at(-29, -6) - extra * 0.5f, at(29, 34) + extra * 0.5f, colour, 12.0f * u);
    p.box(at(-25, 30) - extra * 0.5f, at(25, 48) + extra * 0.5f, pass == 0 ? ink : cuff, 5.0f * u);
  }
}

void tick(Picture& p, vec2 c, float r) {
  p.disc(c, r + 2.5f, kInk).disc(c, r, kTick);
  p.polyline({c + vec2(-0.45f, 0.02f) * r, c + vec2(-0.12f, 0.34f) * r, c + vec2(0.48f, -0.3f) * r}, r * 0.2f,
             kWhite);
}

void coin(Picture& p, vec2 c, float r) {
  p.disc(c, r + 3.0f, kInk).disc(c, r, kGoldDark).disc(c, r * 0.86f, kGold);
  p.ring(c, r * 0.62f, r * 0.08f, kGoldDark);
  p.line(c + vec2(-0.42f, -0.42f) * r, c + vec2(-0.2f, -0.62f) * r, r * 0.1f, 0xFFFFFF90u);
}

// Strokes drawn with an ink edge, for the digits and signs; all edges go first, so that crossing
// strokes join cleanly.
void inked(Picture& p, const std::vector<std::vector<vec2>>& strokes, float thickness, uint32_t colour) {
  for (const auto& points : strokes) p.polyline(points, thickness + 6.0f, kInk);
  for (const auto& points : strokes) p.polyline(points, thickness, colour);
}

// White arrows from one point with an ink edge of 3 pixels, the heads' edges included.
void inkedArrows(Picture& p, vec2 from, const std::vector<vec2>& tos, float thickness, float head) {
  for (vec2 to : tos) {
    // The direction comes from dividing by the distance, so each `to` must differ from `from`.
    const vec2 dir = glm::normalize(to - from);
    // The edge arrow starts 3 pixels earlier and ends 5 later than the white one, so ink shows at
    // the tail and around the tip too. The edges of all arrows come first, or a later one would
    // darken the white where they share `from`.
    p.arrow(from - dir * 3.0f, to + dir * 5.0f, thickness + 6.0f, head + 5.0f, kInk);
  }
  for (vec2 to : tos) p.arrow(from, to, thickness, head, kWhite);
}

// A quadratic Bezier curve as `steps` + 1 points, starting at `a` and ending at `b`; it is pulled
// towards `control` without reaching it. From (318, 300) over (250, 210) to (232, 150) the middle
// point is (262.5, 217.5). `steps` must be at least 1, as it divides.
std::vector<vec2> curve(vec2 a, vec2 control, vec2 b, int steps = 24) {
  std::vector<vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    points.push_back(a * (1 - t) * (1 - t) + control * 2.0f * t * (1 - t) + b * t * t);
  }
  return points;
}

// ---- the slides

std::shared_ptr<Texture> slideAim() {
  Picture p(kSlideW, kSlideH);
  pitch(p);
  goal(p, {160, 70}, {480, 270});
  p.ellipseRing({226, 268}, {40, 9}, 4.0f, kZone);
  p.polyline(curve({318, 300}, {250, 210}, {232, 150}), 4.0f, kPath, 10.0f);
  p.ring({226, 126}, 40.0f, 5.0f, 0xFF505070u);
  // Drawn after the path, whose end at (232, 150) lies within the 28-pixel radius and so
  // disappears under the target.
  target(p, {226, 126}, 28.0f);
  player(p, {392, 344}, 120.0f, kTakerKit, false, false);
  ball(p, {318, 318}, 17.0f);
  return p.texture(kHowToPlaySlides[0]);
}

std::shared_ptr<Texture> slideTap() {
  Picture p(kSlideW, kSlideH);
  pitch(p);
  goal(p, {160, 70}, {480, 270});
  p.ring({420, 232}, 26.0f, 7.0f, kInk).ring({420, 232}, 26.0f, 5.0f, kDiveMarker);
  p.polyline(curve({336, 168}, {392, 150}, {414, 196}), 4.0f, kPath, 9.0f);
  p.arrow({410, 188}, {416, 202}, 4.0f, 9.0f, kPath);
  player(p, {316, 268}, 150.0f, kKeeperKit, true, true);
  // The fingertip shares its centre with the marker ring, and at this scale the outer press ring,
  // 29 * 0.62 or about 18 pixels, fits inside the marker's 26.
  hand(p, {420, 232}, 0.62f, true);
  return p.texture(kHowToPlaySlides[1]);
}

std::shared_ptr<Texture> slideDrag() {
  Picture p(kSlideW, kSlideH);
  pitch(p);
  goal(p, {160, 70}, {480, 270});
  // Two faint gloves to the left of the solid pair make a trail, so the hands appear to move
  // right.
  glove(p, {196, 150}, 78.0f, 0x50);
  glove(p, {248, 150}, 78.0f, 0x50);
  glove(p, {300, 150}, 86.0f);
  glove(p, {364, 150}, 86.0f);
  for (float y : {112.0f, 126.0f, 140.0f}) p.line({470, y}, {510, y - 6.0f}, 3.0f, 0xFFFFFFA0u);
  ball(p, {452, 118}, 16.0f);
  const vec2 mid{330, 246};
  // Two arrows from the midpoint between 200 and 460 make one double-headed arrow.
  inkedArrows(p, mid, {{200, 246}, {460, 246}}, 7.0f, 16.0f);
  hand(p, {334, 262}, 0.55f, false);
  return p.texture(kHowToPlaySlides[2]);
}

std::shared_ptr<Texture> slideStreak() {
  Picture p(kSlideW, kSlideH);
  pitch(p);
  for (int i = 0; i < 3; ++i) tick(p, {100.0f + 90.0f * static_cast<float>(i), 200.0f}, 34.0f);
  inkedArrows(p, {352, 200}, {{414, 200}}, 8.0f, 18.0f);
  goal(p, {446, 130}, {598, 262});
  ball(p, {536, 230}, 22.0f);
  // A plus and a 1, drawn as strokes.
  inked(p, {{{470, 72}, {506, 72}}, {{488, 54}, {488, 90}}}, 9.0f, kGold);
  inked(p, {{{528, 62}, {544, 48}, {544, 96}}}, 9.0f, kGold);
  return p.texture(kHowToPlaySlides[3]);
}

std::shared_ptr<Texture> slideHard() {
  Picture p(kSlideW, kSlideH);
  pitch(p);
  goal(p, {70, 80}, {310, 250});
  p.ellipseRing({190, 262}, {78, 18}, 5.0f, kZone);
  // Strikes out the zone marker: the middle of this stroke, (190, 261), falls almost on the ring's
  // centre.
  inked(p, {{{124, 300}, {256, 222}}}, 10.0f, kTargetRed);
  coin(p, {420, 214}, 48.0f);
  coin(p, {452, 176}, 48.0f);
  inked(p, {{{526, 150}, {556, 190}}, {{556, 150}, {526, 190}}}, 9.0f, kGold);
  inked(p, {{{572, 146}, {584, 136}, {600, 134}, {612, 144}, {612, 158}, {572, 192}, {616, 192}}}, 9.0f,
        kGold);
  return p.texture(kHowToPlaySlides[4]);
}

std::shared_ptr<Texture> pageDot() {
  Picture p(32, 32);
  p.disc({16, 16}, 13.0f, kWhite);
  return p.texture(kPageDot);
}

std::shared_ptr<Texture> targetPicture() {
  Picture p(128, 128);
  // A faint dark disc behind the target; the target's own outline ends at 58.5, so 3.5 pixels of
  // it show all round.
  p.disc({64, 64}, 62.0f, 0x00000030u);
  target(p, {64, 64}, 56.0f);
  return p.texture(kTutorialTarget);
}

struct Art {
  std::shared_ptr<Texture> target, lifted, pressing, dot;
  std::vector<std::shared_ptr<Texture>> slides;
};

// Painted once per process: the tests register the content again for every fresh world.
const Art& art() {
  static const Art painted = [] {
    Art a;
    a.target = targetPicture();
    a.lifted = finger(kFingerLifted, false);
    a.pressing = finger(kFingerPressing, true);
    a.dot = pageDot();
    // The order must follow `kHowToPlaySlides`, since registration pairs picture and name by
    // index. Each slide function also uses its own index for its texture's name.
    a.slides = {slideAim(), slideTap(), slideDrag(), slideStreak(), slideHard()};
    return a;
  }();
  return painted;
}

}  // namespace

// Safe to repeat for a new world, as nothing is painted again. The target and the fingers become
// sprites, while the dot and the slides are registered as plain textures.
void registerTutorialSprites() {
  const Art& a = art();
  registerSprite(kTutorialTarget, a.target);
  registerSprite(kFingerLifted, a.lifted);
  registerSprite(kFingerPressing, a.pressing);
  Resources::registerAsset<Texture>(kPageDot, a.dot);
  for (size_t i = 0; i < a.slides.size(); ++i)
    Resources::registerAsset<Texture>(kHowToPlaySlides[i], a.slides[i]);
}

}  // namespace sh::content
