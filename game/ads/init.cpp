#include "game/ads/init.h"

#include "engine/core/world.h"

namespace sh {

void Init::start() {
  world().time().timeScale = 1.0f;
  world().loadScene("Main Menu");
}

}  // namespace sh
