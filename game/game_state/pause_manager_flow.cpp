// Which scene comes next, and what each scene entry resets.
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"
#include "game/game_state/shirt_numbers.h"

namespace sh {

void PauseManagerPersistent::OnSceneLoaded(const SceneInfo& scene, LoadSceneMode) {
  setShown(nextButton, false);
  setShown(backButton, false);
  setShown(shopButton, false);
  checkSound(soundStatus);
  RestorePauseButton();
  if (soundtrack && !soundtrack->isPlaying()) soundtrack->play();

  const std::string& name = scene.name;
  if (name == kTeamSelectionScene) {
    opponentTeamIndex = 0;
    gameLevel = 0;
    setShown(backButton, true);
  } else if (name == kMatchIntroScene) {
    setShown(backButton, true);
    setShown(nextButton, true);
    shotNum = 0;
    ourGoals = 0;
    opponentGoals = 0;
    consecutiveSaves = 0;
    matchTally = {};
    replays.clear();
    ShirtNumbers numbers = shuffleShirtNumbers(world().random());
    ourTeamShooters.assign(numbers.ours.begin(), numbers.ours.end());
    oppTeamShooters.assign(numbers.theirs.begin(), numbers.theirs.end());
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
  if (active.name == kTeamSelectionScene) initiateCup();
  if (active.name == kMatchResultScene) {
    if (ourGoals < opponentGoals || gameLevel >= levelsNum - 1) {
      world().loadScene(kMainMenuScene);
    } else {
      ++gameLevel;
      world().loadScene(kMatchIntroScene);
    }
    return;
  }
  world().loadScene(active.buildIndex + 1);
}

void PauseManagerPersistent::PreviousScene() {
  world().time().timeScale = 1.0f;
  world().loadScene(world().activeScene().buildIndex - 1);
}

void PauseManagerPersistent::backToMenu() {
  world().time().timeScale = 1.0f;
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
