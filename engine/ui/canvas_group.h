#pragma once
#include "engine/core/component.h"

namespace sh {

// Fades and locks a whole UI subtree. Groups nest: alphas multiply, and a subtree is interactable
// (or blocks the pointer) only if every enabled group above it says so.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  /// False lets the pointer pass through the subtree's graphics to whatever lies below.
  bool blocksRaycasts = true;

  static float alphaAt(const GameObject& object);
  static bool interactableAt(const GameObject& object);
  static bool blocksRaycastsAt(const GameObject& object);
};

}  // namespace sh
