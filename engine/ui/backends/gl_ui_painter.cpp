#include "engine/ui/backends/gl_ui_painter.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <optional>

#include "engine/core/world.h"
#include "engine/ui/backends/gl_ui_quads.h"
#include "engine/ui/backends/gl_ui_textures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace sh {
namespace {

// Where a block of `size` sits in `rect` along one axis: -1 at the low edge, 0 centred, 1 high.
float place(float lo, float extent, float size, int side) {
  if (side < 0) return lo;
  if (side > 0) return lo + extent - size;
  return lo + (extent - size) * 0.5f;
}

// An Outline's four copies: shifted by its distance along each diagonal.
std::array<glm::vec2, 4> shifts(glm::vec2 d) {
  return {d, glm::vec2(d.x, -d.y), glm::vec2(-d.x, d.y), -d};
}

glm::vec4 rimColor(const Outline& outline, const glm::vec4& color) {
  glm::vec4 shade = outline.effectColor;
  shade.a *= color.a;
  return shade;
}

}  // namespace

GlUiPainter::GlUiPainter(World& world, SizeSource drawableSize, std::string fontPath)
    : world_(world),
      drawableSize_(std::move(drawableSize)),
      raster_(std::move(fontPath)),
      quads_(std::make_unique<GlUiQuads>()),
      textures_(std::make_unique<GlUiTextures>(raster_, [this] { quads_->submit(); })) {}

GlUiPainter::~GlUiPainter() = default;

void GlUiPainter::render() {
  const Screen& screen = world_.screen();
  if (!quads_->ready() || screen.width <= 0 || screen.height <= 0) return;
  glm::ivec2 framebuffer = drawableSize_ ? drawableSize_() : glm::ivec2(screen.width, screen.height);
  if (framebuffer.x <= 0 || framebuffer.y <= 0) framebuffer = {screen.width, screen.height};
  pixelsPerUnit_ = static_cast<float>(framebuffer.x) / static_cast<float>(screen.width);
  ++frame_;

  collectRootCanvases(world_, canvases_);

  quads_->begin(framebuffer, glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)));
  for (Canvas* c : canvases_) paintTree(c->gameObject(), nullptr);
  quads_->end();
  if (frame_ % 60 == 0) textures_->evict(frame_);
}

int GlUiPainter::lastDrawCalls() const {
  return quads_->lastDrawCalls();
}

void GlUiPainter::paintTree(GameObject& object, const Rect* clip) {
  if (!object.activeSelf() || object.destroyRequested()) return;
  // A switched-off canvas hides everything on it.
  if (const Canvas* c = object.getComponent<Canvas>(); c && !c->enabled()) return;
  for (const auto& c : object.components())
    if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) paint(*g);
  const RectMask* mask = object.getComponent<RectMask>();
  const RectTransform* rt = mask && mask->enabled() ? object.getComponent<RectTransform>() : nullptr;
  if (!rt) {
    for (GameObject* child : object.transform().children()) paintTree(*child, clip);
    return;
  }
  const Rect own = rt->screenRect();
  const glm::vec2 lo = clip ? glm::max(clip->min, own.min) : own.min;
  const glm::vec2 hi = clip ? glm::min(clip->max(), own.max()) : own.max();
  const Rect inner{lo, glm::max(hi - lo, glm::vec2(0.0f))};
  quads_->clip(&inner);
  for (GameObject* child : object.transform().children()) paintTree(*child, &inner);
  quads_->clip(clip);
}

void GlUiPainter::paint(const Graphic& graphic) {
  const RectTransform* rt = graphic.rectTransform();
  const Canvas* canvas = graphic.canvas();
  if (!rt || !canvas) return;
  const glm::vec4 color = graphic.drawColor();
  if (color.a <= 0.0f) return;
  const Rect rect = rt->screenRect();
  // A graphic scaled to nothing (a slot's icon before it grows) covers no pixel.
  if (!(rect.width() > 0.0f && rect.height() > 0.0f)) return;
  const float scale = canvas->scaleFactor();
  const auto& components = graphic.gameObject().components();
  auto forEachOutline = [&](auto&& f) {
    for (const auto& c : components)
      if (const auto* outline = dynamic_cast<const Outline*>(c.get()); outline && outline->enabled())
        f(*outline);
  };
  int count = 0;
  const Outline* first = nullptr;
  forEachOutline([&](const Outline& o) {
    if (!count++) first = &o;
  });
  if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    // One outline goes with its text in the same pixels; more are drawn as copies behind it.
    if (count == 1) {
      paintText(*text, rect, glm::vec2(0.0f), color, scale,
                RimOf{rimColor(*first, color), first->effectDistance * scale});
      return;
    }
    forEachOutline([&](const Outline& o) {
      for (const glm::vec2 shift : shifts(o.effectDistance * scale))
        paintText(*text, rect, shift, rimColor(o, color), scale, std::nullopt);
    });
    paintText(*text, rect, glm::vec2(0.0f), color, scale, std::nullopt);
    return;
  }
  forEachOutline([&](const Outline& o) {
    for (const glm::vec2 shift : shifts(o.effectDistance * scale))
      paintImage(graphic, Rect{rect.min + shift, rect.size}, rimColor(o, color));
  });
  paintImage(graphic, rect, color);
}

void GlUiPainter::paintImage(const Graphic& graphic, const Rect& rect, const glm::vec4& color) {
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    const UiPicture* p = image->sprite ? textures_->image(image->sprite->texture, frame_) : nullptr;
    quads_->drawRadial(rect, image->fillAmount, p ? *p : textures_->white(frame_), color);
    return;
  }
  if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
    const UiPicture* p = textures_->image(raw->texture, frame_);
    quads_->draw(rect, p ? *p : textures_->white(frame_), color);
  }
}

void GlUiPainter::paintText(const Text& text, const Rect& rect, glm::vec2 shift, const glm::vec4& color,
                            float scale, const std::optional<RimOf>& rimOf) {
  if (text.text.empty()) return;
  // A label scaled through its Transform (a title that grows) draws its glyphs at that scale too.
  float grow = 1.0f;
  if (const RectTransform* rt = text.rectTransform(); rt && rt->rect().size.y > 0.0f)
    grow = rect.height() / (rt->rect().size.y * scale);
  if (std::abs(grow - 1.0f) < 1e-4f) grow = 1.0f;
  // Rendered at the framebuffer's own pixel size, so that text is sharp on high-DPI screens.
  const TextKey key{
      text.text,
      static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale * grow * pixelsPerUnit_)),
      static_cast<int>(std::lround(rect.width() * pixelsPerUnit_)), horizontalOf(text.alignment)};
  const GlUiTextures::TextImage* image = textures_->text(key, text.alignment, frame_);
  if (!image) return;
  const glm::vec2 size = glm::vec2(image->picture.size) / pixelsPerUnit_;
  glm::vec2 at(place(rect.min.x, rect.width(), size.x, key.horizontal),
               place(rect.min.y, rect.height(), size.y, verticalOf(text.alignment)));
  // On whole framebuffer pixels: a glyph image between pixels comes out blurred.
  // The copies of an outline are placed the same way, each on its own (so the shifts may differ by a pixel).
  auto snap = [this](glm::vec2 p) { return glm::round(p * pixelsPerUnit_) / pixelsPerUnit_; };
  const glm::vec2 drawn = snap(at + shift);
  UiRim rim;
  if (rimOf) rim = {rimOf->color, snap(at + rimOf->shift) - drawn, snap(at - rimOf->shift) - drawn};
  quads_->drawInk(Rect{drawn, size}, image->picture, image->ink, color, rimOf ? &rim : nullptr);
}

}  // namespace sh
