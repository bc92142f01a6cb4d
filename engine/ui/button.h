#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace sh {

// A push button. A clone keeps the persistent onClick listeners only (see UiEvent).
class Button : public Selectable {
 public:
  UiEvent<> onClick;

  /// Runs the click listeners now, as a completed click does.
  void click() override { onClick.invoke(); }
};

}  // namespace sh
