/*
 * Computes button centres for a grid and applies them to the scene. arrangeButtonGrid() reads the
 * canvas and template sizes, sizes the headline, has layoutButtonGrid() do the arithmetic, which
 * touches no scene object, and passes the centres to placeGridButtons(). Buttons and centres are
 * matched by index, so the list order is the reading order.
 */
#include "game/menus/button_grid.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace sh {

ButtonGridLayout layoutButtonGrid(const ButtonGridParams& params) {
  ButtonGridLayout out;
  const int c = std::max(params.columns, 1);
  out.columns = c;
  // Whole rows only: 10 buttons in 4 columns count as 2, though the last two get row index 2 in
  // the loop.
  out.rows = params.count / c;
  const float w = params.area.x;
  const float h = params.area.y;
  const float bw = params.button.x;
  const float bh = params.button.y;
  // Equal gaps between the columns and at both edges: a width of 1000 with four buttons of 200
  // leaves gx = 40 and centres at -360, -120, 120 and 360.
  const float gx = (w - bw * static_cast<float>(c)) / static_cast<float>(c + 1);
  // Fewer buttons than one row would divide by zero; lay them out as one row.
  const float gy = (h / static_cast<float>(std::max(out.rows, 1)) - bh) * 0.5f;
  out.centres.reserve(static_cast<size_t>(std::max(params.count, 0)));
  for (int i = 0; i < params.count; ++i) {
    const float col = static_cast<float>(i % c);
    const float row = static_cast<float>(i / c);
    out.centres.push_back({gx + 0.5f * bw - 0.5f * w + (gx + bw) * col,
                           params.topFactor * h - 2.0f * gy - (gy + params.rowStepFactor * bh) * row});
  }
  return out;
}

void placeGridButtons(const std::vector<Ref<Button>>& buttons, Transform& canvas,
                      const ButtonGridLayout& grid) {
  // A null button leaves its cell empty and the ones after it keep their places.
  for (size_t i = 0; i < buttons.size() && i < grid.centres.size(); ++i) {
    Button* b = buttons[i].get();
    if (!b) continue;
    const glm::vec2 at = grid.centres[i];
    Transform& t = b->transform();
    // Having any parent counts as already placed; the parent is not compared with the canvas.
    if (!t.parent()) {
      t.setPosition({at.x, at.y, 0.0f});
      t.setParent(&canvas, false);
    } else if (RectTransform* rt = b->gameObject().getComponent<RectTransform>()) {
      rt->setAnchoredPosition(at);
    }
  }
}

void sizeGridHeadline(Text* headline, glm::vec2 area) {
  if (!headline) return;
  if (RectTransform* rt = headline->gameObject().getComponent<RectTransform>()) {
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 0.7f * area.x);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50.0f);
  }
}

ButtonGridLayout arrangeButtonGrid(GameObject* canvas, const Button* templateButton,
                                   const std::vector<Ref<Button>>& buttons, Text* headline, int columns,
                                   float topFactor, float rowStepFactor) {
  RectTransform* area = canvas ? canvas->getComponent<RectTransform>() : nullptr;
  RectTransform* tpl = templateButton ? templateButton->gameObject().getComponent<RectTransform>() : nullptr;
  // This returns before the headline is touched. The empty layout has 0 columns, so callers must
  // not divide by that.
  if (!area || !tpl) return {};
  const glm::vec2 size = area->size();
  sizeGridHeadline(headline, size);
  ButtonGridParams params;
  params.count = static_cast<int>(buttons.size());
  params.columns = columns;
  params.area = size;
  params.button = tpl->size();
  params.topFactor = topFactor;
  params.rowStepFactor = rowStepFactor;
  ButtonGridLayout grid = layoutButtonGrid(params);
  placeGridButtons(buttons, canvas->transform(), grid);
  return grid;
}

}  // namespace sh
