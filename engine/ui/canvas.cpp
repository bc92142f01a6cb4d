#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace sh {

float Canvas::scaleFactor() const {
  const Screen& s = world().screen();
  if (referenceWidth <= 0.0f || referenceHeight <= 0.0f || s.width <= 0 || s.height <= 0) return 1.0f;
  if (fitWidth > 0.0f) {
    const float shorter =
        static_cast<float>(std::min(s.width, s.height)) / std::min(referenceWidth, referenceHeight);
    return std::min(shorter, static_cast<float>(s.width) / fitWidth);
  }
  // Blending in log space keeps a 2x wider and a 2x taller screen symmetric around the reference.
  const float byWidth = std::log(static_cast<float>(s.width) / referenceWidth);
  const float byHeight = std::log(static_cast<float>(s.height) / referenceHeight);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::size() const {
  const Screen& s = world().screen();
  return glm::vec2(static_cast<float>(s.width), static_cast<float>(s.height)) / scaleFactor();
}

glm::vec2 Canvas::toScreen(glm::vec2 canvasPoint) const {
  const RectTransform* rt = getComponent<RectTransform>();
  const glm::vec2 pivot = rt ? rt->pivot() : glm::vec2(0.5f);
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
  for (const auto& o : world.objects()) {
    if (o->destroyRequested() || !o->activeInHierarchy()) continue;
    Canvas* c = o->getComponent<Canvas>();
    if (c && c->enabled() && c->isRootCanvas()) out.push_back(c);
  }
  // Insertion sort: stable, and unlike std::stable_sort it never allocates.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j)
      std::swap(out[j - 1], out[j]);
}

}  // namespace sh
