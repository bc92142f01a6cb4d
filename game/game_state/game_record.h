#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "game/game_state/match_tally.h"
#include "game/game_state/play_stats.h"
#include "game/game_state/team_table.h"
#include "game/match/replay_store.h"

namespace sh {

// The game record: what the whole run knows of the player, the cup and the match under way. The
// persistent manager is one (its fields are read and written by name all over the game); alone it
// needs no scene, so its rules can be tried without one.
struct GameRecord {
  /// The statistics file's record.
  struct SaveData {
    std::vector<int32_t> savedPlayStats;
  };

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
  /// The current match's saves, catches, credits and dive reads, for the result screen.
  MatchTally matchTally;
  /// The current match's penalties as recorded for watching again.
  ReplayStore replays;
  std::vector<int32_t> finalOpponentsIndexes;
  bool soundStatus = true;
  int32_t playStatsDimension = static_cast<int32_t>(kPlayStatsDimension);
  std::vector<int32_t> playStats = std::vector<int32_t>(kPlayStatsDimension, 0);
  std::vector<int32_t> newUnlockedTeams;
  std::vector<int32_t> ourTeamShooters;
  std::vector<int32_t> oppTeamShooters;
  std::string interOrRewarded;
  std::string glovesStatus = "10000000000000000000";

  /// Parses `teamsFile` into `teamsArr`. A table that breaks the limits the screens rely on is
  /// logged and left empty; the answer is then false and the game cannot go on.
  bool parseTeams();
  /// The six preference-backed fields from the store, with their defaults where a key is absent.
  void readPreferences(const Preferences& store);
  /// `playStatsDimension` zeros.
  void clearStatistics();
  /// The statistics file at `path` into `playStats`; zeros when there is none or it is unreadable
  /// (a damaged file is moved aside, never written over).
  void readStatistics(const std::string& path);
  /// `playStats` to the file at `path`, atomically; a failure is logged and reported as false.
  bool writeStatistics(const std::string& path) const;

  /// Opens every locked team whose statistic has reached its amount; `newUnlockedTeams` lists them.
  void checkUnlockedTeams();
  /// Draws the cup's opponents by strength into `finalOpponentsIndexes`.
  void drawOpponents(Random& rng);
  /// Picks this round's opponent by blocks into `opponentTeamIndex`.
  void pickOpponentByBlocks(Random& rng);

  /// Entering team selection: a new cup starts at its first round.
  void startCup();
  /// Entering the match intro: a new match from shot 0, with fresh shirt numbers.
  void startMatch(Random& rng);
  /// After a match result: on to the next round, unless the match was lost or the cup is won.
  bool cupGoesOn() const;

 protected:
  std::vector<int32_t> possibleOpponents;
  std::vector<glm::vec2> theCup;
  std::vector<glm::vec2> sortedCup;
};

}  // namespace sh
