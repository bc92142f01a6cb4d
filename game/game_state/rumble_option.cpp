/*
 * Combines the stored rumble choice with the presence of a capable controller, and refreshes the
 * options label when the panel appears or the choice flips.
 */
#include "game/game_state/rumble_option.h"

#include "engine/platform/app_env.h"
#include "engine/platform/rumble.h"
#include "engine/ui/text.h"
#include "game/game_state/pref_keys.h"

namespace sh {

bool RumbleOption::wanted() {
  return readPref(pref_keys::kRumble) == 1 && Rumble::available();
}

void RumbleOption::onEnable() {
  show();
}

void RumbleOption::ToggleRumble() {
  if (!Rumble::available()) return;  // nothing to switch on: stays off
  // A stored value other than 1 counts as off, so it becomes 1.
  writePref(pref_keys::kRumble, readPref(pref_keys::kRumble) == 1 ? 0 : 1);
  AppEnv::prefs().save();
  show();
}

void RumbleOption::show() {
  if (!toggleText) return;
  toggleText->text = wanted() ? "RUMBLE: ON" : "RUMBLE: OFF";
}

}  // namespace sh
