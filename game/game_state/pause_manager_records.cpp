// The manager's records: team table, preferences, statistics file, cup draw, reset.
#include <string>

#include "engine/core/log.h"
#include "engine/platform/app_env.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/save_status.h"
#include "game/game_state/cup_draw.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/statistics_file.h"
#include "game/shop/shop_panel.h"

namespace sh {

// Connects the rules inherited from GameRecord to the running app by handing them the preference
// store, the statistics path and the world's random generator. A refused team table raises a flag
// and requests quit with code 2. Reset erases stored data first, then runs the three loaders again
// so that memory matches the emptied storage.
void PauseManagerPersistent::loadTeams() {
  if (parseTeams()) return;
  teamTableRefused_ = true;
  AppEnv::requestQuit(2);
}

void PauseManagerPersistent::loadPrefs() {
  readPreferences(AppEnv::prefs());
}

std::string PauseManagerPersistent::statisticsFilePath() {
  // The file name brings its own leading slash, so the folder is joined without one.
  return AppEnv::persistentDataPath() + statistics_file::kFileName;
}

void PauseManagerPersistent::LoadGame() {
  readStatistics(statisticsFilePath());
}

void PauseManagerPersistent::SaveGame() {
  // The returned false is dropped here; the counters in memory stay as they are.
  writeStatistics(statisticsFilePath());
}

void PauseManagerPersistent::initiateCup() {
  Log::info("Cup initiation");
  drawOpponents(world().random());
}

void PauseManagerPersistent::opponentPick() {
  pickOpponentByBlocks(world().random());
  Log::info("opponentTeamIndex: " + std::to_string(opponentTeamIndex));
}

void PauseManagerPersistent::ResetData() {
  const std::string path = statisticsFilePath();
  if (fileExists(path)) {
    removeFile(path);
    clearStatistics();
    Log::info("Data reset complete!");
  } else {
    Log::error("No saved data to delete.");
  }
  // The spare copy goes too, so that no later damage to the file brings the old figures back.
  removeFile(copyPathOf(path));
  AppEnv::prefs().deleteAll();
  AppEnv::prefs().save();
  if (shopPanel)
    if (ShopPanel* shop = shopPanel->getComponent<ShopPanel>()) shop->resetGloves();
  // Unlocking rewrites availability inside teamsArr, so only a fresh parse locks those teams
  // again.
  loadTeams();
  // With every key gone, the fields take their fallbacks, such as team index -1.
  loadPrefs();
  LoadGame();
  backToMenu();
}

}  // namespace sh
