/*
 * Turns pointer drags and wheel movement into one vertical offset and moves the content to it.
 * update adds both inputs to a local offset and hands it to setOffset, which clamps it and lets
 * apply write the content's position.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace sh {

float ScrollView::maxOffset() const {
  const RectTransform* view = getComponent<RectTransform>();
  if (!view || !content) return 0.0f;
  // Content shorter than the viewport gives 0, not a negative limit, which also keeps clamp's
  // bounds in order: heights 900 and 400 give 500, heights 300 and 400 give 0.
  return std::max(0.0f, content->height() - view->height());
}

void ScrollView::setOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, maxOffset());
  apply();
}

void ScrollView::apply() {
  if (!content) return;
  const glm::vec2 at = content->anchoredPosition();
  if (at.y != offset_) content->setAnchoredPosition({at.x, offset_});
}

void ScrollView::onPointerDown() {
  if (!isInteractable()) return;
  dragging_ = true;
  lastPointerY_ = world().input().pointerPosition().y;
}

void ScrollView::update() {
  const Input& input = world().input();
  const Canvas* canvas = Canvas::rootOf(gameObject());
  // Pointer positions are in pixels and offsets in canvas units: at a scale factor of 2, a
  // 10-pixel drag moves the content 5 units.
  const float unitsPerPixel = canvas ? 1.0f / canvas->scaleFactor() : 1.0f;
  float offset = offset_;
  if (dragging_) {
    if (!input.pointerHeld()) {
      dragging_ = false;
    } else {
      const float y = input.pointerPosition().y;
      offset += (y - lastPointerY_) * unitsPerPixel;  // a finger moving up pulls the text up
      lastPointerY_ = y;
    }
  }
  const RectTransform* view = getComponent<RectTransform>();
  if (input.scrollDelta() != 0.0f && view && isInteractable() &&
      view->screenRect().contains(input.pointerPosition()))
    offset -= input.scrollDelta() * wheelStep;
  // Also when nothing moved: the content may have grown or shrunk.
  setOffset(offset);
}

void ScrollView::visitRefs(RefVisitor& v) {
  v(content);
}

}  // namespace sh
