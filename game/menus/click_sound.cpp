/*
 * Registers a click callback with the UI system while enabled. `this` is the key, so onDisable()
 * must pass the same pointer to remove it.
 */
#include "game/menus/click_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace sh {

void ClickSound::onEnable() {
  UiSystem* ui = world().system<UiSystem>();
  if (!ui) return;
  Ref<AudioSource> source(getComponent<AudioSource>());
  ui->setClickFeedback(this, [source] {
    if (source) source->play();
  });
}

void ClickSound::onDisable() {
  if (UiSystem* ui = world().system<UiSystem>()) ui->clearClickFeedback(this);
}

}  // namespace sh
