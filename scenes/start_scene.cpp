#include "game/ads/init.h"
#include "scenes/scene_builders.h"

namespace sh {

void buildStartScene(World& world) {
  world.createObject("Init").addComponent<Init>();
}

}  // namespace sh
