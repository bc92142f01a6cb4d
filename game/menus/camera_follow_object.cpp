/*
 * Runs the menu's opening as a phase counter that advances when the object reaches endPosition.
 * Phase 0 flies in and ends with arrive(), phase 1 sets the title's growth step, and phase 2 drops
 * the object one more unit. The title is handled after the movement in each update, and the
 * goalkeeper figure appears once it has reached full size.
 */
#include "game/menus/camera_follow_object.h"

#include "engine/core/vector_math.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"

namespace sh {
namespace {

void show(const Ref<GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

// With several matches the first in the list is used; with none the result is null.
GameObject* tagged(World& world, const char* tag) {
  std::vector<GameObject*> found = world.findGameObjectsWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void CameraFollowObject::start() {
  movementPhase = 0;
  if (gameTitle) gameTitle->transform().localScale = glm::vec3(0.0f);
  show(playButton, false);
  show(shopButton, false);
  if (gameStats) gameStats->setEnabled(false);
}

void CameraFollowObject::update() {
  switch (movementPhase) {
    case 0:
      endPosition = {0.0f, -15.0f, 100.0f};
      scaleIncrement = 0.0f;
      break;
    case 1:
      // endPosition is unchanged here, so the object still counts as arrived and this phase lasts
      // one update. The step stays in its field, and the title grows by 0.01 per update, about 100
      // updates in all.
      scaleIncrement = 0.01f;
      break;
    case 2:
      endPosition = {0.0f, -16.0f, 100.0f};
      break;
    default:
      break;
  }

  Transform& t = transform();
  const glm::vec3 at = t.position();
  const glm::vec3 d = endPosition - at;
  if (glm::dot(d, d) >= kArrivedSquared) {
    t.setPosition(moveTowards(at, endPosition, movementSpeed * world().time().deltaTime));
  } else {
    // Remembered before the increment, so that arrive() runs only when phase 0 ends.
    const bool first = movementPhase == 0;
    ++movementPhase;
    if (first) arrive();
  }

  if (!gameTitle) return;
  Transform& title = gameTitle->transform();
  if (title.localScale.get().x < 1.0f)
    title.localScale = title.localScale.get() + glm::vec3(scaleIncrement);
  else
    show(golman, true);
}

void CameraFollowObject::arrive() {
  show(playButton, true);
  PauseManagerPersistent::Instance()->ActivateShopButton(true);
  if (gameStats) gameStats->setEnabled(true);
  // The floodlight's parts are looked up by tag at this moment, replacing whatever the fields
  // held.
  reflectorLight = Ref<GameObject>(tagged(world(), "reflectorLight"));
  if (reflectorLight)
    if (Light* light = reflectorLight->getComponent<Light>()) light->intensity = kLitIntensity;
  reflectorContainer = Ref<GameObject>(tagged(world(), "reflectorContainer"));
  if (reflectorContainer)
    if (MeshRenderer* r = reflectorContainer->getComponent<MeshRenderer>()) r->setMaterial(reflectorOn);
}

}  // namespace sh
