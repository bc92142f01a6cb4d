#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"

namespace sh {

class Canvas;
class GameObject;
class Graphic;
class Selectable;
class World;

// Pointer input for the canvases, and the selected element. Create one per world and register it
// with world.addSystem (remove it before destroying it if the world outlives it).
//
// Each frame, after the platform events: the pointer is hit-tested against the canvases; the
// hovered UI object and its ancestors get onPointerEnter/onPointerExit as the pointer moves over
// and off them; a press gives them onPointerDown and goes to the nearest widget at or above the
// top-most graphic under the pointer. If that widget is not interactable the press is swallowed:
// it never reaches a widget below. A press and release over the same widget is a click. The raw
// pointer stays visible to the game through world.input(); a press that went to a widget, taken
// or swallowed, is marked there as the UI's (Input::pressTakenByUi), so taps on the scene skip it.
// Graphics under a RectMask take the pointer only inside the mask's rectangle.
class UiSystem : public System {
 public:
  explicit UiSystem(World& world);

  void platformEvents() override;
  /// Brings every RectTransform and its Transform in step after the frame's scripts.
  void render() override { syncLayout(); }

  void setSelected(Selectable* selectable);
  Selectable* selected() const { return selected_.get(); }

  /// The top-most graphic that takes the pointer at `screenPoint` (pixels from the bottom-left):
  /// canvases in ascending sortingOrder, within one later in the hierarchy (depth first, children
  /// over their parent) over earlier. Only active, enabled raycast targets count, and only where
  /// every canvas group above blocks raycasts.
  Graphic* hitTest(glm::vec2 screenPoint);
  /// The widget a press at `screenPoint` would go to, or nullptr when nothing would take it.
  Selectable* selectableAt(glm::vec2 screenPoint);
  /// Whether the pointer is over a UI graphic that takes it (interactable or not).
  bool pointerOverUi();

  void syncLayout();

  /// Runs after every completed click, once the widget's own listeners have run: the sound of a
  /// tap, say. One at a time; `owner` marks who set it, and only that owner's clear removes it.
  void setClickFeedback(const void* owner, std::function<void()> feedback);
  void clearClickFeedback(const void* owner);

 private:
  void hitTree(GameObject& object, glm::vec2 point, Graphic*& top);
  static Selectable* handlerOf(Graphic* hit);
  void updateHover(Graphic* hit);
  void press(Graphic* hit);
  void release(Graphic* hit);

  World& world_;
  Ref<Selectable> selected_;
  Ref<Selectable> pressed_;
  std::vector<Ref<GameObject>> hovered_;  // hovered object first, then its ancestors
  std::vector<Ref<GameObject>> nextHovered_;
  std::vector<Canvas*> canvases_;
  glm::vec2 lastPointer_{0.0f};
  bool pointerSeen_ = false;  // no hover before the pointer has done anything
  const void* clickFeedbackOwner_ = nullptr;
  std::function<void()> clickFeedback_;
};

}  // namespace sh
