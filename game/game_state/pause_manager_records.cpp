// The manager's records: team table, preferences, statistics file, unlocking, cup draw, reset.
#include <string>

#include "engine/core/log.h"
#include "engine/platform/app_env.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/save_status.h"
#include "game/game_state/cup_draw.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/pref_keys.h"
#include "game/game_state/statistics_file.h"
#include "game/game_state/team_unlocking.h"
#include "game/shop/shop_panel.h"

namespace sh {

void PauseManagerPersistent::loadTeams() {
  if (!teamsFile) Log::error("No team table is wired to the game manager.");
  teamsArr = splitTeamTable(teamsFile ? std::string_view(teamsFile->text) : std::string_view());
  std::optional<TeamTableProblem> problem = checkTeamTable(teamsArr, 6 * levelsNum + 2);
  if (problem) {
    // Every screen indexes the table directly; stopping here is kinder than a crash later.
    Log::error(describe(*problem));
    Log::error("The team table is broken; the game cannot start.");
    teamsArr.clear();
    teamTableRefused_ = true;
    AppEnv::requestQuit(2);
    return;
  }
  for (const TeamTableProblem& p : unknownKitColours(teamsArr)) Log::error(describe(p));
}

void PauseManagerPersistent::loadPrefs() {
  using namespace pref_keys;
  myGloveIndex = readPref(kMyGloveIndexSaved);
  glovesStatus = readPref(kGlovesStatusGkpW);
  soundStatus = readPref(kSoundStatus) == 1;
  tutorialShown = readPref(kTutorialShown) == 1;
  hideShotIndicator = readPref(kHideShotIndicator) == 1;
  myCoins = readPref(kMyCoins);
}

std::string PauseManagerPersistent::statisticsFilePath() {
  return AppEnv::persistentDataPath() + statistics_file::kFileName;
}

void PauseManagerPersistent::LoadGame() {
  playStats.assign(static_cast<size_t>(std::max(playStatsDimension, 0)), 0);
  const std::string path = statisticsFilePath();
  if (!fileExists(path)) {
    Log::info("There is no data saved for player statistics!");
    return;
  }
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = readFileBytes(path, &error);
  statistics_file::Decoded decoded;
  if (bytes) {
    decoded = statistics_file::decode(*bytes, playStats.size());
    error = decoded.error;
  }
  if (!decoded.stats) {
    // Keep the damaged file for a look later; never write over what the player earned.
    std::string kept = quarantineFile(path);
    Log::error("Statistics file " + path + " cannot be read (" + error + "); " +
               (kept.empty() ? std::string("it could not be moved aside") : "kept as " + kept) +
               "; starting from zeros.");
    return;
  }
  SaveData data{std::move(*decoded.stats)};
  playStats = std::move(data.savedPlayStats);
  Log::info("Game data loaded!");
}

void PauseManagerPersistent::SaveGame() {
  SaveData data{playStats};
  std::string error;
  if (!writeFileAtomic(statisticsFilePath(), statistics_file::encode(data.savedPlayStats), &error)) {
    save_status::failed("Game data could not be saved: " + error);
    return;
  }
  save_status::succeeded();
  Log::info("Game data saved!");
}

void PauseManagerPersistent::checkUnlockedTeams() {
  std::vector<int> opened = unlockTeams(teamsArr, playStats);
  newUnlockedTeams.assign(opened.begin(), opened.end());
}

void PauseManagerPersistent::initiateCup() {
  Log::info("Cup initiation");
  CupDraw draw = drawCup(teamsArr, myTeamIndex, levelsNum, world().random());
  theCup = std::move(draw.theCup);
  sortedCup = std::move(draw.sortedCup);
  finalOpponentsIndexes.assign(draw.opponents.begin(), draw.opponents.end());
}

void PauseManagerPersistent::opponentPick() {
  BlockPick pick =
      pickByBlocks(static_cast<int>(teamsArr.size()), myTeamIndex, gameLevel, levelsNum, world().random());
  possibleOpponents.assign(pick.possibleOpponents.begin(), pick.possibleOpponents.end());
  opponentTeamIndex = pick.opponent;
  Log::info("opponentTeamIndex: " + std::to_string(opponentTeamIndex));
}

void PauseManagerPersistent::ResetData() {
  const std::string path = statisticsFilePath();
  if (fileExists(path)) {
    removeFile(path);
    playStats.assign(static_cast<size_t>(std::max(playStatsDimension, 0)), 0);
    Log::info("Data reset complete!");
  } else {
    Log::error("No saved data to delete.");
  }
  AppEnv::prefs().deleteAll();
  AppEnv::prefs().save();
  if (shopPanel)
    if (ShopPanel* shop = shopPanel->getComponent<ShopPanel>()) shop->resetGloves();
  loadTeams();
  loadPrefs();
  LoadGame();
  backToMenu();
}

}  // namespace sh
