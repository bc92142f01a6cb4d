/*
 * Works out how many pixels a canvas unit covers and uses it to convert between canvas units and
 * the screen. Everything here rests on scaleFactor, which recomputes only when the screen or one
 * of the canvas's scaling settings differs from the cached values. Root canvases are found by
 * walking up the parents, and collecting them yields the sorted list.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace sh {

float Canvas::scaleFactor() const {
  const Screen& s = world().screen();
  // Without a usable reference or screen size the logarithms below would be undefined, so one unit
  // is one pixel.
  if (referenceWidth <= 0.0f || referenceHeight <= 0.0f || s.width <= 0 || s.height <= 0) return 1.0f;
  Scale& c = scale_;
  if (c.width == s.width && c.height == s.height && c.referenceWidth == referenceWidth &&
      c.referenceHeight == referenceHeight && c.match == matchWidthOrHeight)
    return c.factor;
  // Blending in log space keeps a 2x wider and a 2x taller screen symmetric around the reference.
  const float byWidth = std::log(static_cast<float>(s.width) / referenceWidth);
  const float byHeight = std::log(static_cast<float>(s.height) / referenceHeight);
  const float match = std::clamp(matchWidthOrHeight.get(), 0.0f, 1.0f);
  // The match is cached as set, not clamped, because the comparison above uses the raw setting; a
  // value of 2 would otherwise miss the cache every time.
  c = {s.width, s.height, referenceWidth, referenceHeight, matchWidthOrHeight, 0.0f};
  // A 2560x720 screen with a 1280x720 reference gives 2 at match 0, 1 at match 1 and about 1.41 at
  // 0.5.
  c.factor = std::exp(byWidth + (byHeight - byWidth) * match);
  return c.factor;
}

glm::vec2 Canvas::size() const {
  const Screen& s = world().screen();
  return glm::vec2(static_cast<float>(s.width), static_cast<float>(s.height)) / scaleFactor();
}

glm::vec2 Canvas::toScreen(glm::vec2 canvasPoint) const {
  const RectTransform* rt = getComponent<RectTransform>();
  const glm::vec2 pivot = rt ? rt->pivot() : glm::vec2(0.5f);
  // Adding pivot * size moves the origin from the pivot to the bottom-left corner: with pivot 0.5,
  // point (0, 0) lands in the middle of the screen.
  return (canvasPoint + pivot * size()) * scaleFactor();
}

bool Canvas::isRootCanvas() const {
  for (GameObject* g = gameObject().transform().parentObject(); g; g = g->transform().parentObject())
    if (g->getComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* g = &object; g; g = g->transform().parentObject())
    if (Canvas* c = g->getComponent<Canvas>()) root = c;
  return root;
}

void collectRootCanvases(const World& world, std::vector<Canvas*>& out) {
  out.clear();
  const ComponentList& canvases = world.componentsOfType<Canvas>();
  const GameObject* last = nullptr;
  for (size_t i = 0; i < canvases.size(); ++i) {
    auto* c = static_cast<Canvas*>(canvases[i]);
    if (!c || &c->gameObject() == last) continue;  // only the object's first canvas counts
    // Recorded before the checks below, so a disabled first canvas still keeps the object's next
    // one out.
    last = &c->gameObject();
    if (last->destroyRequested() || !last->activeInHierarchy()) continue;
    if (c->enabled() && c->isRootCanvas()) out.push_back(c);
  }
  // Insertion sort: stable, and unlike std::stable_sort it never allocates.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j)
      std::swap(out[j - 1], out[j]);
}

}  // namespace sh
