/*
 * Holds the game's record: the team table, the stored preferences, the play statistics and the
 * state of the current cup and match. The table has to pass parseTeams before opponents are drawn
 * or teams unlocked, because those steps work on teamsArr. Statistics are kept in a main file and
 * a copy beside it; reading falls back from the first to the second and then to zeros. Starting a
 * cup resets the round, while starting a match resets only the score, replays and shirt numbers.
 */
#include "game/game_state/game_record.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/save_status.h"
#include "game/game_state/cup_draw.h"
#include "game/game_state/pref_keys.h"
#include "game/game_state/shirt_numbers.h"
#include "game/game_state/statistics_file.h"
#include "game/game_state/team_unlocking.h"

namespace sh {

bool GameRecord::parseTeams() {
  if (!teamsFile) Log::error("No team table is wired to the game manager.");
  teamsArr = splitTeamTable(teamsFile ? std::string_view(teamsFile->text) : std::string_view());
  // The minimum leaves a team for every round of the draw: with levelsNum 3 it is 20 rows, so 19
  // remain without the player's, and the last round's sorted place 18 is the last of them.
  std::optional<TeamTableProblem> problem = checkTeamTable(teamsArr, 6 * levelsNum + 2);
  if (problem) {
    // Every screen indexes the table directly; stopping here is kinder than a crash later.
    Log::error(describe(*problem));
    Log::error("The team table is broken; the game cannot start.");
    teamsArr.clear();
    return false;
  }
  // An unknown kit colour is only logged; the table is still accepted.
  for (const TeamTableProblem& p : unknownKitColours(teamsArr)) Log::error(describe(p));
  return true;
}

void GameRecord::readPreferences(const Preferences& store) {
  using namespace pref_keys;
  myGloveIndex = readPref(kMyGloveIndexSaved, store);
  glovesStatus = readPref(kGlovesStatusGkpW, store);
  soundStatus = readPref(kSoundStatus, store) == 1;
  tutorialShown = readPref(kTutorialShown, store) == 1;
  hideShotIndicator = readPref(kHideShotIndicator, store) == 1;
  myCoins = readPref(kMyCoins, store);
}

void GameRecord::clearStatistics() {
  // A negative dimension counts as zero, since the cast would turn it into an enormous size.
  playStats.assign(static_cast<size_t>(std::max(playStatsDimension, 0)), 0);
}

void GameRecord::readStatistics(const std::string& path) {
  // Zeros go in first, so every early return below leaves a list of full length, and its size is
  // what the decoder is given.
  clearStatistics();
  if (!fileExists(path)) {
    Log::info("There is no data saved for player statistics!");
    return;
  }
  auto decodeFile = [this](const std::string& file, std::string& error) {
    std::optional<std::vector<uint8_t>> bytes = readFileBytes(file, &error);
    statistics_file::Decoded decoded;
    if (bytes) {
      decoded = statistics_file::decode(*bytes, playStats.size());
      error = decoded.error;
    }
    return decoded;
  };
  std::string error;
  statistics_file::Decoded decoded = decodeFile(path, error);
  if (!decoded.stats) {
    // Keep the damaged file for a look later; never write over what the player earned. The copy
    // written after every save holds the same figures.
    std::string kept = quarantineFile(path);
    const std::string copy = copyPathOf(path);
    std::string copyError;
    // The copy has its own error string, so the log still gives the reason the main file failed.
    // Without a copy, decoded stays without stats and the zeros stand.
    if (fileExists(copy)) decoded = decodeFile(copy, copyError);
    Log::error("Statistics file " + path + " cannot be read (" + error + "); " +
               (kept.empty() ? std::string("it could not be moved aside") : "kept as " + kept) +
               (decoded.stats ? "; reading the copy " + copy + "." : "; starting from zeros."));
    if (!decoded.stats) return;
    playStats = std::move(*decoded.stats);
    // Back in place at once, or the next start would find no file and begin from zeros.
    writeStatistics(path);
    return;
  }
  SaveData data{std::move(*decoded.stats)};
  playStats = std::move(data.savedPlayStats);
  Log::info("Game data loaded!");
}

bool GameRecord::writeStatistics(const std::string& path) const {
  const SaveData data{playStats};
  std::string error;
  const std::vector<uint8_t> bytes = statistics_file::encode(data.savedPlayStats);
  // The main file goes first: if it fails, the return leaves the earlier copy untouched.
  if (!writeFileAtomic(path, bytes, &error)) {
    save_status::failed("Game data could not be saved: " + error);
    return false;
  }
  // A spare, read back only if the file itself is found damaged.
  writeFileAtomic(copyPathOf(path), bytes);
  save_status::succeeded();
  Log::info("Game data saved!");
  return true;
}

void GameRecord::checkUnlockedTeams() {
  std::vector<int> opened = unlockTeams(teamsArr, playStats);
  newUnlockedTeams.assign(opened.begin(), opened.end());
}

void GameRecord::drawOpponents(Random& rng) {
  CupDraw draw = drawCup(teamsArr, myTeamIndex, levelsNum, rng);
  theCup = std::move(draw.theCup);
  sortedCup = std::move(draw.sortedCup);
  finalOpponentsIndexes.assign(draw.opponents.begin(), draw.opponents.end());
}

void GameRecord::pickOpponentByBlocks(Random& rng) {
  BlockPick pick = pickByBlocks(static_cast<int>(teamsArr.size()), myTeamIndex, gameLevel, levelsNum, rng);
  possibleOpponents.assign(pick.possibleOpponents.begin(), pick.possibleOpponents.end());
  opponentTeamIndex = pick.opponent;
}

void GameRecord::startCup() {
  opponentTeamIndex = 0;
  gameLevel = 0;
}

void GameRecord::startMatch(Random& rng) {
  // The round and the opponent are left alone, so a cup carries on from match to match.
  shotNum = 0;
  ourGoals = 0;
  opponentGoals = 0;
  consecutiveSaves = 0;
  matchTally = {};
  replays.clear();
  ShirtNumbers numbers = shuffleShirtNumbers(rng);
  ourTeamShooters.assign(numbers.ours.begin(), numbers.ours.end());
  oppTeamShooters.assign(numbers.theirs.begin(), numbers.theirs.end());
}

bool GameRecord::cupGoesOn() const {
  // A level score does not end the cup, but the last round does whatever the score: with levelsNum
  // 3 that is gameLevel 2.
  return !(ourGoals < opponentGoals || gameLevel >= levelsNum - 1);
}

}  // namespace sh
