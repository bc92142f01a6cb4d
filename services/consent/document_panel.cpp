/*
 * Shows a document's text in a scrollable panel over a dialog. open() builds the panel at
 * reference size, records its parts in a ZoomLayout, wires the close button and does a first
 * relayout; update() repeats the relayout when the canvas size changes and keeps the scroll thumb
 * in step with the scroll offset. The card and the thumb stay out of the ZoomLayout because their
 * sizes do not follow the zoom alone. The other parts are anchored to edges, so they adapt when
 * the card grows taller.
 */
#include "services/consent/document_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/web_links.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_factory.h"

namespace sh {
namespace {

// Reference sizes of the panel; the card's height follows the screen (see relayout).
constexpr float kCardWidth = 860.0f;
constexpr float kCardHeight = 620.0f;
constexpr float kTop = 100.0f;     // title band
constexpr float kBottom = 120.0f;  // close button band
constexpr float kSide = 40.0f;
constexpr float kPad = 24.0f;  // text inside the viewport
constexpr int kBodyFont = 22;

// A missing resource is logged and replaced by a short notice with the web address, so the panel
// still has something to show.
std::string documentText(const ConsentLink& link) {
  if (auto doc = Resources::load<TextAsset>(link.offlineText)) return doc->text;
  // The path is only ever a resource name: a link never reads a file of its own choosing.
  Log::error("No text is shipped for \"" + link.title + "\"");
  return "This document cannot be shown here. Please read it at:\n" + link.url;
}

}  // namespace

DocumentPanel& DocumentPanel::open(World& world, GameObject& dialogRoot, const ConsentLink& link) {
  using namespace dialog_style;
  Log::info("Showing the document \"" + link.title + "\"");
  // The page is opened in addition to the panel, not instead of it; a link without an address
  // shows the panel alone.
  if (!link.url.empty()) openWebUrl(link.url);

  GameObject& root = makeModalRoot(world, dialogRoot, "DocumentPanel");
  DocumentPanel& panel = root.addComponent<DocumentPanel>();
  Image& card = makeCard(world, root, "DocumentCard", {kCardWidth, kCardHeight});
  GameObject& c = card.gameObject();
  panel.card_ = card.rectTransform();

  Text& title = makeLabel(world, c, "DocumentTitle", link.title, 34, kTitle);
  RectTransform& titleRect = *title.rectTransform();
  titleRect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  titleRect.setSizeDelta({kCardWidth - 2.0f * kSide, 60.0f});
  titleRect.setAnchoredPosition({0.0f, -kTop * 0.5f});
  panel.layout_.add(titleRect);

  RectTransform& view = ui::makeRect(world, c, "DocumentViewport", {0.0f, 0.0f}, {0.0f, 0.0f});
  view.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // With stretched anchors the size is what is taken off the card: 860 by 620 leaves 780 by 400.
  // The shift of +10 below makes up for the bottom band being 20 taller than the title band.
  view.setSizeDelta({-2.0f * kSide, -(kTop + kBottom)});
  view.setAnchoredPosition({0.0f, (kBottom - kTop) * 0.5f});
  view.gameObject().addComponent<Image>().color = kInset;
  view.gameObject().addComponent<RectMask>();
  ScrollView& scroll = view.gameObject().addComponent<ScrollView>();
  panel.layout_.add(view);

  const std::string text = documentText(link);
  // This must equal the width the body text really gets, 860 - 80 - 48 = 732, or the measured
  // height would not match the drawn lines.
  const float wrap = kCardWidth - 2.0f * kSide - 2.0f * kPad;
  // One spare line: the painter's sizes are rounded, and its breaks can fall a word later.
  const float textHeight = ui::measureText(text, kBodyFont, wrap).y + 1.3f * kBodyFont;
  RectTransform& content =
      ui::makeRect(world, view.gameObject(), "DocumentContent", {0.0f, 0.0f}, {0.0f, 0.0f});
  content.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  // Pivot and anchors at the top edge make the text start at its first line and extend downwards,
  // whatever its height.
  content.setPivot({0.5f, 1.0f});
  content.setSizeDelta({0.0f, textHeight + 2.0f * kPad});
  content.setAnchoredPosition({0.0f, 0.0f});
  panel.layout_.add(content);
  Text& body =
      makeLabel(world, content.gameObject(), "DocumentText", text, kBodyFont, kBody, TextAlignment::TopLeft);
  RectTransform& bodyRect = *body.rectTransform();
  bodyRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  bodyRect.setSizeDelta({-2.0f * kPad, -2.0f * kPad});
  bodyRect.setAnchoredPosition({0.0f, 0.0f});
  panel.layout_.add(bodyRect);
  scroll.content = content;

  // Where in the text the reader is; only drawn when there is more than fits.
  Image& thumb =
      ui::makeImage(world, c, "DocumentScrollThumb", rounded({8, 64}, 4), {8.0f, 64.0f}, {0.0f, 0.0f});
  thumb.color = kMuted;
  // The thumb only indicates the position; it is not a handle to drag.
  thumb.raycastTarget = false;
  thumb.rectTransform()->setAnchors({1.0f, 0.5f}, {1.0f, 0.5f});

  Button& close = makeActionButton(world, c, "DocumentCloseButton", "CLOSE", {260.0f, 72.0f});
  RectTransform& closeRect = *close.getComponent<RectTransform>();
  closeRect.setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  closeRect.setAnchoredPosition({0.0f, kBottom * 0.5f});
  panel.layout_.add(closeRect);
  Ref<GameObject> self(root);
  // The listener holds a Ref, so a press after the panel has gone does nothing. Hiding comes
  // first, so the panel is out of sight without depending on when destroy() takes effect.
  close.onClick.addListener([self] {
    if (!self) return;
    self->setActive(false);
    self->world().destroy(*self);
  });

  panel.title = title;
  panel.viewport = scroll;
  panel.body = body;
  panel.scrollThumb = thumb;
  panel.closeButton = close;
  // Scaled at once rather than at the next update(). If no canvas is found, laidOutFor_ keeps its
  // -1 and update() does the first layout later.
  if (const Canvas* canvas = Canvas::rootOf(root)) panel.relayout(canvas->size());
  return panel;
}

void DocumentPanel::relayout(glm::vec2 canvasSize) {
  laidOutFor_ = canvasSize;
  const float zoom = dialog_style::fitZoom(canvasSize, {kCardWidth, kCardHeight});
  layout_.apply(zoom);
  // A tall screen gets a taller page rather than a bigger one.
  const float height = std::clamp(canvasSize.y * 0.86f, kCardHeight * zoom, 1.9f * kCardHeight * zoom);
  // The zoom has a lower limit, so on a very low canvas the scaled card could be taller than the
  // screen; the minimum prevents that.
  if (card_) card_->setSizeDelta({kCardWidth * zoom, std::min(height, canvasSize.y)});
  placeThumb();
}

void DocumentPanel::placeThumb() {
  if (!scrollThumb || !viewport || !card_) return;
  RectTransform& thumb = *scrollThumb->rectTransform();
  const RectTransform& view = *viewport->getComponent<RectTransform>();
  const float viewHeight = view.height();
  const float contentHeight = viewport->content ? viewport->content->height() : 0.0f;
  const bool scrolls = viewport->maxOffset() > 0.5f;
  scrollThumb->setEnabled(scrolls);
  // Leaving here also keeps the divisions below from a zero content height or a zero maxOffset().
  if (!scrolls || contentHeight <= 0.0f) return;
  const float zoom = card_->width() / kCardWidth;
  // The thumb's share of the viewport is the viewport's share of the content: 400 over 1600 gives
  // a length of 100 and a travel of 300. Long texts stop at 40 scaled units so that the thumb
  // stays visible.
  const float length = std::max(viewHeight * viewHeight / contentHeight, 40.0f * zoom);
  const float travel = viewHeight - length;
  const float fraction = viewport->offset() / viewport->maxOffset();
  const float top = view.anchoredPosition().y + viewHeight * 0.5f;
  thumb.setSizeDelta({8.0f * zoom, length});
  // Both heights are measured from the card's middle. At zoom 1 the viewport's top is 210, so that
  // thumb, scrolled halfway, is centred at 210 - 50 - 150 = 10.
  thumb.setAnchoredPosition({-kSide * 0.5f * zoom, top - length * 0.5f - travel * fraction});
}

void DocumentPanel::update() {
  if (const Canvas* canvas = Canvas::rootOf(gameObject()); canvas && canvas->size() != laidOutFor_)
    relayout(canvas->size());
  // Needed even when the canvas is unchanged, because scrolling moves the offset without a
  // relayout.
  placeThumb();
}

void DocumentPanel::visitRefs(RefVisitor& v) {
  v(title);
  v(viewport);
  v(body);
  v(scrollThumb);
  v(closeButton);
  v(card_);
}

}  // namespace sh
