// Which scene comes next, and what each scene entry resets.
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"

namespace sh {

// Runs after a scene load. The navigation buttons are hidden first, so that each branch below only
// has to show what its scene needs; a scene without a branch keeps them hidden.
void PauseManagerPersistent::OnSceneLoaded(const SceneInfo& scene, LoadSceneMode) {
  // The how-to-play panel belongs to the penalty that opened it: left open it would stand over
  // the next screens and take their taps. Its pause ends with it.
  if (howToPlayPanel && howToPlayPanel->activeSelf()) {
    setShown(howToPlayPanel, false);
    world().time().timeScale = 1.0f;
  }
  setShown(nextButton, false);
  setShown(backButton, false);
  setShown(shopButton, false);
  // Besides applying the mute state to the new scene, this writes and flushes the sound preference
  // on each load.
  checkSound(soundStatus);
  RestorePauseButton();
  if (soundtrack && !soundtrack->isPlaying()) soundtrack->play();

  const std::string& name = scene.name;
  if (name == kTeamSelectionScene) {
    startCup();
    setShown(backButton, true);
  } else if (name == kMatchIntroScene) {
    setShown(backButton, true);
    setShown(nextButton, true);
    startMatch(world().random());
  } else if (name == kMainMenuScene) {
    changeOtherCanvases(true);
    if (shopButton)
      if (Button* b = shopButton->getComponent<Button>()) b->interactable = true;
  } else if (name == kActionScene) {
    setShown(stadiumMenu, false);
  } else if (name == kMatchResultScene) {
    setShown(stadiumMenu, true);
    setShown(nextButton, true);
  }
}

void PauseManagerPersistent::NextScene() {
  world().time().timeScale = 1.0f;
  const SceneInfo& active = world().activeScene();
  // The draw must happen while Team Selection is still active, before the load further down leaves
  // it.
  if (active.name == kTeamSelectionScene) initiateCup();
  if (active.name == kMatchResultScene) {
    if (cupGoesOn()) {
      // Raised before the load, so startMatch, called when the intro has loaded, already runs with
      // the new level.
      ++gameLevel;
      world().loadScene(kMatchIntroScene);
    } else {
      world().loadScene(kMainMenuScene);
    }
    return;
  }
  // Relies on the build order: Team Selection leads to Match Intro, and that to Action.
  world().loadScene(active.buildIndex + 1);
}

// Going back from Match Intro loads Team Selection, whose entry runs startCup again.
void PauseManagerPersistent::PreviousScene() {
  world().time().timeScale = 1.0f;
  world().loadScene(world().activeScene().buildIndex - 1);
}

void PauseManagerPersistent::backToMenu() {
  world().time().timeScale = 1.0f;
  // Entering Action hid the stadium and the Main Menu branch does not show it again, so leaving a
  // match early needs this.
  setShown(stadiumMenu, true);
  world().loadScene(kMainMenuScene);
}

void PauseManagerPersistent::GoToTheShop() {
  changeOtherCanvases(false);
  changePauseButtonToX();
}

void PauseManagerPersistent::NextButtonEnable(bool newStatus) {
  setShown(nextButton, newStatus);
}
void PauseManagerPersistent::BackButtonEnable(bool newStatus) {
  setShown(backButton, newStatus);
}
void PauseManagerPersistent::ActivateShopButton(bool setit) {
  setShown(shopButton, setit);
}

}  // namespace sh
