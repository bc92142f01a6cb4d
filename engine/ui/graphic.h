#pragma once
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace sh {

class Canvas;
class RectTransform;

// Something a canvas draws in its object's RectTransform. The component's enabled flag is whether
// it is shown.
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  /// Whether the pointer can hit it; a hit goes to the nearest widget at or above it.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  /// The outermost canvas above it, or nullptr when it is not on one.
  Canvas* canvas() const;
  /// The colour as drawn: its alpha faded by the canvas groups above.
  glm::vec4 drawColor() const;
};

}  // namespace sh
