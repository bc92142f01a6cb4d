/*
 * Applies the overlay's visible state to the wired objects, leaving out those that are not wired.
 * The panel test and the closing routine cover the same four panels, so a new panel has to be
 * added to both.
 */
#include "game/game_state/overlay_wiring.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sh {

void OverlayWiring::setShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

bool OverlayWiring::anyPanelOpen() const {
  // The test is activeInHierarchy, so a panel under an inactive parent does not count as open.
  auto open = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
  return open(shopPanel) || open(optionsMenu) || open(rUSureMenu) || open(howToPlayPanel);
}

void OverlayWiring::closePanels() {
  setShown(optionsMenu, false);
  setShown(rUSureMenu, false);
  setShown(howToPlayPanel, false);
  setShown(shopPanel, false);
}

void OverlayWiring::setPauseButtonSprite(const char* path) {
  if (!pauseButton) return;
  if (Image* image = pauseButton->getComponent<Image>()) image->sprite = Resources::load<Sprite>(path);
}

void OverlayWiring::showSoundStatus(bool on) {
  if (soundStatusText) soundStatusText->text = std::string("SOUND: ") + (on ? "ON" : "OFF");
}

void OverlayWiring::setOtherCanvases(World& world, bool shown) {
  otherCanvases.clear();
  for (GameObject* o : world.findGameObjectsWithTag("otherCanvas")) {
    otherCanvases.emplace_back(o);
    // Hiding goes through the canvas group and leaves the object itself active; a tagged object
    // without a group is listed but not changed.
    if (CanvasGroup* group = o->getComponent<CanvasGroup>()) {
      group->interactable = shown;
      group->alpha = shown ? 1.0f : 0.0f;
    }
  }
}

}  // namespace sh
