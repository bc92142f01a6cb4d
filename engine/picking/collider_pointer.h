#pragma once
#include "engine/core/system.h"

namespace sh {

class World;

// Presses on colliders: a press that begins on the scene (not on a widget, see
// Input::pointerPressedOnScene) sends onPointerDown to the components of the first collider,
// triggers included, on the ray from the main camera through the pointer. Register it after the
// UiSystem, which decides whether the press was the UI's.
class ColliderPointer : public System {
 public:
  explicit ColliderPointer(World& world) : world_(world) {}
  void platformEvents() override;

 private:
  World& world_;
};

}  // namespace sh
