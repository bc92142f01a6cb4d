/*
 * Writes the toggle's caption from its isOn() state, once on awake and again at each value change;
 * an object without a toggle gets the OFF caption.
 */
#include "game/match/shot_ind_toggle.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace sh {

void ShotIndToggle::awake() {
  if (Toggle* toggle = getComponent<Toggle>()) {
    Ref<ShotIndToggle> self(this);
    toggle->onValueChanged.addListener([self](bool) {
      if (self) self->Toggled();
    });
  }
  // The starting state raises no change event here, so the first caption needs a direct call.
  Toggled();
}

void ShotIndToggle::Toggled() {
  Toggle* toggle = getComponent<Toggle>();
  if (!toggleText) return;
  toggleText->text =
      toggle && toggle->isOn() ? "HARD MODE: ON (DOUBLE CREDITS!)" : "HARD MODE: OFF (TARGET VISIBLE)";
}

}  // namespace sh
