#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/rect_transform.h"

namespace sh {

/// Pins a rectangle to a point of its parent given as fractions (0,0 bottom-left .. 1,1 top-right),
/// offset by `offset` canvas units, so corner buttons stay in their corners on every screen shape.
inline RectTransform& pinTo(RectTransform& rt, glm::vec2 anchor, glm::vec2 offset) {
  rt.setAnchors(anchor, anchor);
  rt.setAnchoredPosition(offset);
  return rt;
}

/// Stretches a rectangle over its whole parent.
inline RectTransform& fillParent(RectTransform& rt) {
  rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.setSizeDelta({0.0f, 0.0f});
  rt.setAnchoredPosition({0.0f, 0.0f});
  return rt;
}

}  // namespace sh
