/*
 * Keeps the first instance's object across scene loads and destroys the object of a later one.
 */
#include "game/game_state/game_vars.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace sh {

void GameVars::awake() {
  if (Instance) {
    world().destroy(gameObject());
    return;
  }
  Instance = this;
  world().dontDestroyOnLoad(gameObject());
}

}  // namespace sh
