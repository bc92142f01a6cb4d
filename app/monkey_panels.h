#pragma once
#include "engine/core/game_object.h"
#include "game/game_state/pause_manager_persistent.h"

namespace sh {

// The overlay's panels and the button a player closes each with, in the order a player would: a
// dialog on top first.
struct MonkeyPanel {
  const char* name;
  Ref<GameObject> PauseManagerPersistent::*field;
  const char* closeButton;  // looked for inside the panel first, then anywhere
};

inline constexpr MonkeyPanel kMonkeyPanels[] = {
    {"GDPRConsentCanvas", &PauseManagerPersistent::GDPRConsentCanvas, "CloseButton"},
    {"RUSureMenu", &PauseManagerPersistent::rUSureMenu, "NoButton"},
    {"OptionsMenu", &PauseManagerPersistent::optionsMenu, "PauseButton"},
    {"HowToPlayPanel", &PauseManagerPersistent::howToPlayPanel, "PauseButton"},
    {"ShopPanel", &PauseManagerPersistent::shopPanel, "PauseButton"},
};

inline bool panelShown(const PauseManagerPersistent& m, const MonkeyPanel& p) {
  const Ref<GameObject>& o = m.*(p.field);
  return o && o->activeInHierarchy();
}

}  // namespace sh
