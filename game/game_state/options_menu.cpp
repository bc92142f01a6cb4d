#include "game/game_state/options_menu.h"

#include "game/game_state/pause_manager_persistent.h"

namespace sh {

void OptionsMenu::start() {
  pManager = PauseManagerPersistent::Instance();
}

void OptionsMenu::ChangeSoundStatus() {
  // A tap can come before start() when the panel opens and is used in one frame.
  if (!pManager) pManager = PauseManagerPersistent::Instance();
  pManager->soundStatus = !pManager->soundStatus;
  pManager->checkSound(pManager->soundStatus);
}

}  // namespace sh
