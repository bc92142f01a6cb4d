/*
 * Combines a widget's own flag with its canvas groups, and leaves the selection to the world's
 * UiSystem, so without one isSelected is false.
 */
#include "engine/ui/selectable.h"

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_system.h"

namespace sh {

bool Selectable::isInteractable() const {
  return interactable && CanvasGroup::interactableAt(gameObject());
}

void Selectable::select() {
  if (UiSystem* ui = world().system<UiSystem>()) ui->setSelected(this);
}

bool Selectable::isSelected() const {
  const UiSystem* ui = world().system<UiSystem>();
  return ui && ui->selected() == this;
}

}  // namespace sh
