/*
 * Keeps a tagged stadium alive across scene loads and switches its renderers by scene. awake()
 * lets the first one persist and destroys a further one; the handler it registers calls
 * showHideChildren(), and onDestroy() removes that handler.
 */
#include "game/menus/stadium_menu.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/game_state/scene_names.h"

namespace sh {

void StadiumMenu::awake() {
  if (world().findGameObjectsWithTag("stadiumMenu").size() < 2) {
    world().dontDestroyOnLoad(gameObject());
  } else {
    Log::info(gameObject().name + " unisten");
    world().destroy(gameObject());
  }
  // Registered in both cases; a destroyed duplicate's handler finds no object and does nothing.
  Ref<StadiumMenu> self(this);
  sceneLoadedHandler_ = world().addSceneLoadedHandler([self](const SceneInfo& scene, LoadSceneMode) {
    if (self) self->showHideChildren(scene.name != kActionScene);
  });
}

void StadiumMenu::onDestroy() {
  if (sceneLoadedHandler_) world().removeSceneLoadedHandler(sceneLoadedHandler_);
}

void StadiumMenu::showHideChildren(bool show) {
  // The objects themselves stay active, so the scene handler can show them again later.
  for (Renderer* r : gameObject().getComponentsInChildren<Renderer>(true)) r->setEnabled(show);
}

}  // namespace sh
