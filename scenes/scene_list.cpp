/*
 * Pairs each scene name with its builder function. The builders are handed over uncalled, so
 * registering needs no scene's objects to exist yet.
 */
#include "scenes/scene_list.h"

#include "scenes/scene_builders.h"

namespace sh {

void registerScenes(World& world) {
  world.registerScene(kStartScene, buildStartScene);
  world.registerScene(kMainMenuScene, buildMainMenuScene);
  world.registerScene(kTeamSelectionScene, buildTeamSelectionScene);
  world.registerScene(kMatchIntroScene, buildMatchIntroScene);
  world.registerScene(kActionScene, buildActionScene);
  world.registerScene(kMatchResultScene, buildMatchResultScene);
}

}  // namespace sh
