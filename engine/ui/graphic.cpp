/*
 * Looks up a graphic's rectangle, outermost canvas and faded colour from the current hierarchy on
 * each call, leaving the stored colour unchanged.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace sh {

RectTransform* Graphic::rectTransform() const {
  return getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return Canvas::rootOf(gameObject());
}

glm::vec4 Graphic::drawColor() const {
  glm::vec4 c = color;
  c.a *= CanvasGroup::alphaAt(gameObject());
  return c;
}

}  // namespace sh
