#include "game/ads/init.h"

#include "engine/core/world.h"
#include "game/game_state/scene_names.h"

namespace sh {

void Init::start() {
  world().time().timeScale = 1.0f;
  world().loadScene(kMainMenuScene);
}

}  // namespace sh
