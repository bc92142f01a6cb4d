#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/world.h"
#include "game/game_state/generic_singleton_class.h"
#include "game/game_state/match_tally.h"
#include "game/game_state/play_stats.h"
#include "game/game_state/team_table.h"
#include "game/match/replay_store.h"

namespace sh {

class AudioSource;
class Text;

// The one manager that lives for the whole run: the game record, the team table, statistics and
// preferences, the order of the screens, the cup draw, unlocking, sound, pause and the overlay.
class PauseManagerPersistent : public GenericSingletonClass<PauseManagerPersistent> {
 public:
  static constexpr const char* kObjectName = "PauseManagerPersistent";
  static constexpr const char* ADS_PERSONALIZATION_CONSENT = "Ads";

  // The statistics file's record.
  struct SaveData {
    std::vector<int32_t> savedPlayStats;
  };

  // Overlay wiring (scene).
  std::vector<Ref<GameObject>> otherCanvases;
  Ref<GameObject> nextButton;
  Ref<GameObject> backButton;
  Ref<GameObject> pauseButton;
  Ref<GameObject> shopButton;
  Ref<GameObject> optionsMenu;
  Ref<GameObject> rUSureMenu;
  Ref<GameObject> howToPlayPanel;
  Ref<GameObject> shopPanel;
  Ref<GameObject> GDPRConsentCanvas;
  Ref<GameObject> GDPRCloseButton;
  std::string orientation;

  // Team table and game state.
  std::shared_ptr<const TextAsset> teamsFile;
  TeamTable teamsArr;
  int32_t myGloveIndex = 0;
  int32_t myCoins = 0;
  int32_t myTeamIndex = -1;
  int32_t opponentTeamIndex = 0;
  int32_t gameLevel = 0;
  int32_t levelsNum = 5;
  int32_t shotNum = 0;
  int32_t ourGoals = 0;
  int32_t opponentGoals = 0;
  int32_t consecutiveSaves = 0;
  int32_t prizePerSaveBasic = 10;
  std::vector<int32_t> shotsList;
  bool tutorialShown = false;
  bool hideShotIndicator = false;
  /// The current match's saves, catches, credits and dive reads (reset when "Match Intro" loads).
  MatchTally matchTally;
  /// The current match's penalties as recorded for watching again (cleared with the tally).
  ReplayStore replays;

 private:
  std::vector<int32_t> possibleOpponents;
  std::vector<glm::vec2> theCup;
  std::vector<glm::vec2> sortedCup;

 public:
  std::vector<int32_t> finalOpponentsIndexes;
  bool soundStatus = true;
  Ref<AudioSource> soundtrack;
  std::vector<Ref<AudioSource>> allAudioSources;
  Ref<Text> soundStatusText;
  int32_t playStatsDimension = static_cast<int32_t>(kPlayStatsDimension);
  std::vector<int32_t> playStats = std::vector<int32_t>(kPlayStatsDimension, 0);
  std::vector<int32_t> newUnlockedTeams;
  std::vector<int32_t> ourTeamShooters;
  std::vector<int32_t> oppTeamShooters;
  Ref<GameObject> stadiumMenu;
  std::string interOrRewarded;
  std::string glovesStatus = "10000000000000000000";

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

  // Cup draw and unlocking.
  void initiateCup();
  void opponentPick();
  void checkUnlockedTeams();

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
  void collectAudioSources();
  void setPauseButtonSprite(const char* path);
  static void setShown(const Ref<GameObject>& object, bool shown);

  bool startedUp_ = false;
  bool teamTableRefused_ = false;
  bool pointerOver_ = false;
  int sceneLoadedHandler_ = 0;
};

}  // namespace sh
