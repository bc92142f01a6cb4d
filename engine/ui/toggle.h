#pragma once
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace sh {

// An on/off switch; a click flips it. A clone keeps the persistent listeners only (see UiEvent).
class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;
  /// Shown while the toggle is on (a check mark), if set.
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  /// Tells the listeners only when the state changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void click() override { setIsOn(!isOn_); }
  void start() override { showState(); }

 private:
  void showState();
  bool isOn_ = true;
};

}  // namespace sh
