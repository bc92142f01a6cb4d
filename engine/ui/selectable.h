#pragma once
#include "engine/core/component.h"

namespace sh {

// A widget the pointer can press and the UI can select.
class Selectable : public Component {
 public:
  bool interactable = true;

  /// Its own flag and that of every canvas group above it.
  bool isInteractable() const;
  /// Makes this the UI system's selected element (nothing happens without a UiSystem).
  void select();
  bool isSelected() const;

  /// What a completed click (press and release over this widget) does.
  virtual void click() {}
};

}  // namespace sh
