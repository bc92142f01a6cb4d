/*
 * Builds the widgets the dialogs are made of and scales them together to the screen. The builders
 * create objects at reference size; a dialog then positions them, records them in a ZoomLayout and
 * calls apply() with the factor from fitZoom(). add() takes a snapshot, so an element's position,
 * size and font must be final before it is recorded. The builders and ZoomLayout also share two
 * child names, "Text" and "Underline", by which add() finds the parts that must scale along.
 */
#include "services/consent/dialog_style.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/outline.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_factory.h"

namespace sh::dialog_style {

std::shared_ptr<Sprite> rounded(glm::ivec2 size, int radius) {
  static std::map<std::tuple<int, int, int>, std::shared_ptr<Sprite>> made;
  // A new key gets an empty pointer here, and the reference lets the finished sprite be stored in
  // the same slot below. Equal requests share one sprite, so colour belongs on the Image, not in
  // the pixels.
  auto& sprite = made[{size.x, size.y, radius}];
  if (sprite) return sprite;
  auto texture = std::make_shared<Texture>();
  texture->name = "dialog_rounded";
  texture->width = std::max(size.x, 1);
  texture->height = std::max(size.y, 1);
  texture->rgba.assign(static_cast<size_t>(texture->width) * texture->height * 4, 255);
  // The radius is capped at half the shorter side, which keeps the clamp bounds below in order. A
  // size of 8 by 64 with radius 4 gives fully round ends.
  const float r = static_cast<float>(std::min({radius, texture->width / 2, texture->height / 2}));
  for (int y = 0; y < texture->height; ++y) {
    for (int x = 0; x < texture->width; ++x) {
      // Distance from the pixel centre to the rounded outline, for a one-pixel soft edge.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float cx = std::clamp(px, r, static_cast<float>(texture->width) - r);
      const float cy = std::clamp(py, r, static_cast<float>(texture->height) - r);
      const float d = std::hypot(px - cx, py - cy) - r;
      // Half a pixel inside the outline or deeper is opaque, half a pixel outside or further is
      // clear; a centre exactly on it gets alpha 128.
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      texture->rgba[(static_cast<size_t>(y) * texture->width + x) * 4 + 3] =
          static_cast<uint8_t>(std::lround(cover * 255.0f));
    }
  }
  sprite = std::make_shared<Sprite>(Sprite{"dialog_rounded", texture});
  return sprite;
}

GameObject& makeModalRoot(World& world, GameObject& parent, std::string name) {
  RectTransform& rt = ui::makeRect(world, parent, std::move(name), {0.0f, 0.0f}, {0.0f, 0.0f});
  rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.gameObject().addComponent<Image>().color = kBackdrop;
  // A widget that does nothing: a press on the backdrop is the dialog's, not the game's.
  rt.gameObject().addComponent<Selectable>();
  return rt.gameObject();
}

GameObject& makeModalCanvas(World& world, std::string name) {
  Canvas& canvas = ui::makeCanvas(world, name + "Canvas", 1280.0f, 720.0f, kSortingOrder);
  return makeModalRoot(world, canvas.gameObject(), std::move(name));
}

Image& makeCard(World& world, GameObject& root, std::string name, glm::vec2 size) {
  Image& card =
      ui::makeImage(world, root, std::move(name), rounded(glm::ivec2(size), 28), size, {0.0f, 0.0f});
  card.color = kCard;
  Outline& edge = card.gameObject().addComponent<Outline>();
  edge.effectColor = kCardEdge;
  edge.effectDistance = {2.0f, -2.0f};
  return card;
}

Text& makeLabel(World& world, GameObject& parent, std::string name, std::string text, int fontSize,
                glm::vec4 colour, TextAlignment alignment) {
  // The 100 by 40 size is only a placeholder: callers set the real rectangle before recording it.
  Text& t =
      ui::makeText(world, parent, std::move(name), std::move(text), {100.0f, 40.0f}, {0.0f, 0.0f}, fontSize);
  t.color = colour;
  t.alignment = alignment;
  t.raycastTarget = false;
  return t;
}

Button& makeActionButton(World& world, GameObject& parent, std::string name, std::string label,
                         glm::vec2 size) {
  Button& b = ui::makeButton(world, parent, std::move(name), std::move(label), size, {0.0f, 0.0f});
  Image& face = *b.getComponent<Image>();
  // Half the height as radius makes the ends semicircles: a 320 by 80 button gets radius 40.
  face.sprite = rounded(glm::ivec2(size), static_cast<int>(size.y / 2.0f));
  face.color = kAction;
  Text& text = *b.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
  text.color = kActionText;
  text.fontSize = 30;
  return b;
}

Button& makeLinkButton(World& world, GameObject& parent, std::string name, std::string label) {
  constexpr int kFont = 24;
  // Measured with the same font size the label is given below, so that the underline matches the
  // width of the words. The face is made larger than the words to be easier to tap.
  const glm::vec2 measured = ui::measureText(label, kFont, 0.0f);
  Button& b =
      ui::makeButton(world, parent, std::move(name), label, measured + glm::vec2(24.0f, 20.0f), {0.0f, 0.0f});
  b.getComponent<Image>()->color = {0.0f, 0.0f, 0.0f,
                                    0.0f};  // only the words show; the face still takes taps
  Text& text = *b.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
  text.color = kLink;
  text.fontSize = kFont;
  Image& underline = ui::makeImage(world, b.gameObject(), "Underline", nullptr, {measured.x, 2.0f},
                                   {0.0f, -measured.y * 0.5f - 2.0f});
  underline.color = kLink;
  underline.raycastTarget = false;
  return b;
}

void ZoomLayout::add(RectTransform& rect) {
  Text* text = rect.getComponent<Text>();
  const bool onSelf = text != nullptr;
  if (!text)
    if (Transform* label = rect.transform().find("Text")) text = label->gameObject().getComponent<Text>();
  // Without a Text the font size is stored as 0 and apply() leaves fonts alone for this entry.
  entries_.push_back({Ref<RectTransform>(rect), rect.anchoredPosition(), rect.sizeDelta(), Ref<Text>(text),
                      text ? text->fontSize : 0, onSelf});
  // A link's underline is recorded as an entry of its own; otherwise it would stay at reference
  // size while the words scale.
  if (Transform* line = rect.transform().find("Underline"))
    if (auto* lineRect = line->gameObject().getComponent<RectTransform>()) add(*lineRect);
}

void ZoomLayout::apply(float zoom) {
  for (const Entry& e : entries_) {
    if (!e.rect) continue;
    // Computed from the reference values rather than the current ones, so repeated calls do not
    // add up.
    glm::vec2 size = e.size * zoom;
    if (e.text) {
      const float exact = static_cast<float>(e.fontSize) * zoom;
      const int font = std::max(1, static_cast<int>(std::lround(exact)));
      e.text->fontSize = font;
      // Fonts come in whole sizes: the width follows the rounding, so that a text breaks into the
      // lines it was measured with.
      if (e.textOnSelf && exact > 0.0f) size.x *= static_cast<float>(font) / exact;
    }
    e.rect->setSizeDelta(size);
    e.rect->setAnchoredPosition(e.position * zoom);
  }
}

float fitZoom(glm::vec2 canvas, glm::vec2 reference) {
  if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
  // A margin of the screen around it; never so large that a portrait phone shows a poster, never so
  // small that it cannot be read.
  const glm::vec2 box = reference + glm::vec2(80.0f, 160.0f);
  // The tighter axis decides: an 860 by 620 card needs a box of 940 by 780, so a 1280 by 720
  // canvas gives min(1.36, 0.92) = 0.92.
  return std::clamp(std::min(canvas.x / box.x, canvas.y / box.y), 0.5f, 1.6f);
}

}  // namespace sh::dialog_style
