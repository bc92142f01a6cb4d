#pragma once
#include <string>

#include "engine/core/world.h"
#include "game/game_state/audio_registry.h"
#include "game/game_state/game_record.h"
#include "game/game_state/generic_singleton_class.h"
#include "game/game_state/overlay_wiring.h"
#include "services/consent/consent_link.h"

namespace sh {

// The one manager that lives for the whole run. Its state is in plain parts that can be used
// alone: the game record, the audio registry and the overlay's wiring; the manager adds what needs
// the running world: the order of the screens, the cup draw, unlocking, sound, pause and start-up.
class PauseManagerPersistent : public GenericSingletonClass<PauseManagerPersistent>,
                               public GameRecord,
                               public AudioRegistry,
                               public OverlayWiring {
 public:
  static constexpr const char* kObjectName = "PauseManagerPersistent";
  static constexpr const char* ADS_PERSONALIZATION_CONSENT = "Ads";

  /// Settings: the links the consent dialog shows.
  ConsentLinks consentLinks;
  /// Last orientation recorded by the manager's own orientation watch.
  std::string orientation;

  // Team table, statistics file and preferences.
  void loadTeams();
  void loadPrefs();
  void LoadGame();
  void SaveGame();
  void ResetData();
  /// Full path of the statistics file.
  static std::string statisticsFilePath();

  // Scene flow.
  void NextScene();
  void PreviousScene();
  void backToMenu();
  void GoToTheShop();
  void NextButtonEnable(bool newStatus);
  void BackButtonEnable(bool newStatus);
  void ActivateShopButton(bool setit);

  // Cup draw (unlocking, checkUnlockedTeams, comes with the record).
  void initiateCup();
  void opponentPick();

  // Sound, pause and options.
  void checkSound(bool soundSwitch);
  void StopAllAudio();
  void MuteAllAudio();
  void UnPauseAllAudio();
  void SelectorPause();
  void PauseGame();
  void ResumeGame();
  void RestorePauseButton();
  void changePauseButtonToX();
  void changeOtherCanvases(bool newState);
  void showHowToPlay();
  void showGDPR();

  void onEnable() override;
  void onDestroy() override;
  void update() override;
  void onPointerEnter() override;
  void onPointerExit() override;

  /// Whether the team table was refused at start-up (the app is then on its way out).
  bool teamTableRefused() const { return teamTableRefused_; }

 private:
  void OnSceneLoaded(const SceneInfo& scene, LoadSceneMode mode);
  Routine CheckForChange();

  bool startedUp_ = false;
  bool teamTableRefused_ = false;
  bool pointerOver_ = false;
  int sceneLoadedHandler_ = 0;
};

}  // namespace sh
