// Sound switch, pause state and the panels of the overlay.
#include "engine/core/log.h"
#include "engine/platform/app_env.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/consent_sequence.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/pref_keys.h"

namespace sh {

// Stores, shows and applies the given value but does not change soundStatus; a caller that
// switches the sound, like OptionsMenu, flips that field first.
void PauseManagerPersistent::checkSound(bool soundSwitch) {
  writePref(pref_keys::kSoundStatus, soundSwitch ? 1 : 0);
  AppEnv::prefs().save();
  showSoundStatus(soundSwitch);
  setAllMuted(world(), !soundSwitch);
  Log::info("Check Sound Status Finished");
}

void PauseManagerPersistent::StopAllAudio() {
  stopAll(world());
}

void PauseManagerPersistent::MuteAllAudio() {
  Log::info("Mute All Audio");
  muteAndPauseAll(world());
}

void PauseManagerPersistent::UnPauseAllAudio() {
  unPauseAll(world());
}

// One control serves both ways: from a running game the first press opens the options panel, and
// the second finds it open and resumes.
void PauseManagerPersistent::SelectorPause() {
  if (anyPanelOpen())
    ResumeGame();
  else
    PauseGame();
}

void PauseManagerPersistent::PauseGame() {
  world().time().timeScale = 0.0f;
  // The open panel is itself the record of the pause: anyPanelOpen() sees it, and the next press
  // resumes.
  setShown(optionsMenu, true);
  changeOtherCanvases(false);
  setPauseButtonSprite(kCloseSprite);
}

// Undoes a pause whichever panel is open, since it closes all four and sets time, canvases and
// button to fixed values.
void PauseManagerPersistent::ResumeGame() {
  world().time().timeScale = 1.0f;
  closePanels();
  changeOtherCanvases(true);
  RestorePauseButton();
}

void PauseManagerPersistent::RestorePauseButton() {
  setPauseButtonSprite(kCogSprite);
}

void PauseManagerPersistent::changePauseButtonToX() {
  setPauseButtonSprite(kCloseSprite);
}

void PauseManagerPersistent::changeOtherCanvases(bool newState) {
  setOtherCanvases(world(), newState);
}

// Unlike PauseGame, this leaves the other canvases visible. The pause ends through ResumeGame or
// with the next scene load.
void PauseManagerPersistent::showHowToPlay() {
  world().time().timeScale = 0.0f;
  setShown(howToPlayPanel, true);
  setPauseButtonSprite(kCloseSprite);
}

void PauseManagerPersistent::showGDPR() {
  ConsentDialogView* view =
      GDPRConsentCanvas ? GDPRConsentCanvas->getComponent<ConsentDialogView>() : nullptr;
  // Started even when no dialog view was found; the sequence then gets an empty Ref.
  startRoutine(ShowGDPRConsentDialogAndWait(consentLinks, Ref<ConsentDialogView>(view)));
}

}  // namespace sh
