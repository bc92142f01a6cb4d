/*
 * Keeps the on/off state and its graphic in step, and notifies listeners after both have changed.
 */
#include "engine/ui/toggle.h"

namespace sh {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  setIsOnWithoutNotify(on);
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showState();
}

void Toggle::showState() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace sh
