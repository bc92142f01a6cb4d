#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_field.h"

namespace sh {

class World;

// A screen-space canvas laid out at a reference resolution and scaled to the screen. Its object's
// RectTransform covers the whole screen in canvas units. Canvases draw and take input in
// ascending sortingOrder; a canvas below another canvas is part of that one.
class Canvas : public Component {
 public:
  LayoutField<float> referenceWidth = 1280.0f;
  LayoutField<float> referenceHeight = 720.0f;
  /// 0 scales with the screen width, 1 with the height; in between blends them logarithmically.
  LayoutField<float> matchWidthOrHeight = 0.0f;
  int sortingOrder = 0;

  /// Pixels per canvas unit for the current screen.
  float scaleFactor() const;
  /// The screen in canvas units.
  glm::vec2 size() const;
  /// A point relative to this canvas's pivot, in canvas units, as pixels from the bottom-left.
  glm::vec2 toScreen(glm::vec2 canvasPoint) const;
  bool isRootCanvas() const;
  /// The outermost canvas at or above `object`, or nullptr.
  static Canvas* rootOf(const GameObject& object);

 private:
  // The last scale worked out and what it was worked out from; the logarithms are not free.
  struct Scale {
    int width = -1, height = -1;
    float referenceWidth = 0.0f, referenceHeight = 0.0f, match = 0.0f;
    float factor = 1.0f;
  };
  mutable Scale scale_;
  LayoutPresence presence_;
};

/// The enabled root canvases of active objects, bottom first: by sorting order, equal orders in
/// creation order (the order the pointer and the painter both see). Reuses `out`'s storage, so an
/// idle frame allocates nothing.
void collectRootCanvases(const World& world, std::vector<Canvas*>& out);

}  // namespace sh
