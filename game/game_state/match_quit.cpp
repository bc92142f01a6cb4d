#include "game/game_state/match_quit.h"

#include "engine/core/world.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"

namespace sh {

void MatchQuit::onEnable() {
  if (quitButton) quitButton->setActive(world().activeScene().name == kActionScene);
}

void MatchQuit::QuitMatch() {
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  if (!m || world().activeScene().name != kActionScene) return;
  m->ResumeGame();
  // Saves are counted as they happen; written now so that they outlast a closed app, as a result
  // screen would have written them.
  m->SaveGame();
  m->backToMenu();
}

}  // namespace sh
