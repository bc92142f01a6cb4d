// Sound switch, pause state and the panels of the overlay.
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_sources.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/app_env.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/consent_sequence.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/pref_keys.h"

namespace sh {
namespace {
constexpr const char* kCogSprite = "UI/Buttons/cog_button_2";
constexpr const char* kCloseSprite = "UI/Buttons/close_button";
}  // namespace

void PauseManagerPersistent::setShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

void PauseManagerPersistent::collectAudioSources() {
  allAudioSources.clear();
  for (AudioSource* s : sh::allAudioSources(world())) allAudioSources.emplace_back(s);
}

void PauseManagerPersistent::checkSound(bool soundSwitch) {
  writePref(pref_keys::kSoundStatus, soundSwitch ? 1 : 0);
  AppEnv::prefs().save();
  if (soundStatusText) soundStatusText->text = std::string("SOUND: ") + (soundSwitch ? "ON" : "OFF");
  collectAudioSources();
  for (const Ref<AudioSource>& s : allAudioSources)
    if (s) s->mute = !soundSwitch;
  Log::info("Check Sound Status Finished");
}

void PauseManagerPersistent::StopAllAudio() {
  collectAudioSources();
  for (const Ref<AudioSource>& s : allAudioSources)
    if (s) s->stop();
}

void PauseManagerPersistent::MuteAllAudio() {
  Log::info("Mute All Audio");
  collectAudioSources();
  for (const Ref<AudioSource>& s : allAudioSources)
    if (s) {
      s->mute = true;
      s->pause();
    }
}

void PauseManagerPersistent::UnPauseAllAudio() {
  collectAudioSources();
  for (const Ref<AudioSource>& s : allAudioSources)
    if (s && s->isPaused()) s->unPause();
}

void PauseManagerPersistent::SelectorPause() {
  auto open = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
  if (open(shopPanel) || open(optionsMenu) || open(rUSureMenu) || open(howToPlayPanel))
    ResumeGame();
  else
    PauseGame();
}

void PauseManagerPersistent::PauseGame() {
  world().time().timeScale = 0.0f;
  setShown(optionsMenu, true);
  changeOtherCanvases(false);
  setPauseButtonSprite(kCloseSprite);
}

void PauseManagerPersistent::ResumeGame() {
  world().time().timeScale = 1.0f;
  setShown(optionsMenu, false);
  setShown(rUSureMenu, false);
  setShown(howToPlayPanel, false);
  setShown(shopPanel, false);
  changeOtherCanvases(true);
  RestorePauseButton();
}

void PauseManagerPersistent::RestorePauseButton() {
  setPauseButtonSprite(kCogSprite);
}

void PauseManagerPersistent::changePauseButtonToX() {
  setPauseButtonSprite(kCloseSprite);
}

void PauseManagerPersistent::setPauseButtonSprite(const char* path) {
  if (!pauseButton) return;
  if (Image* image = pauseButton->getComponent<Image>()) image->sprite = Resources::load<Sprite>(path);
}

void PauseManagerPersistent::changeOtherCanvases(bool newState) {
  otherCanvases.clear();
  for (GameObject* o : world().findGameObjectsWithTag("otherCanvas")) {
    otherCanvases.emplace_back(o);
    if (CanvasGroup* group = o->getComponent<CanvasGroup>()) {
      group->interactable = newState;
      group->alpha = newState ? 1.0f : 0.0f;
    }
  }
}

void PauseManagerPersistent::showHowToPlay() {
  world().time().timeScale = 0.0f;
  setShown(howToPlayPanel, true);
  setPauseButtonSprite(kCloseSprite);
}

void PauseManagerPersistent::showGDPR() {
  ConsentDialogView* view =
      GDPRConsentCanvas ? GDPRConsentCanvas->getComponent<ConsentDialogView>() : nullptr;
  startRoutine(ShowGDPRConsentDialogAndWait(consentLinks, Ref<ConsentDialogView>(view)));
}

}  // namespace sh
