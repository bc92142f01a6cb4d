// The team table on any text: the parser and the check never crash, every refusal can be logged as
// one whole line, and on a table the check accepts the game's own passes hold their promises: the
// unlocking opens only what it should and the cup draw gives five distinct opponents, never the
// player's team.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/game_state/cup_draw.h"
#include "game/game_state/team_table.h"
#include "game/game_state/team_unlocking.h"
#include "tests/fuzz/fuzz_check.h"

using namespace sh;

namespace {

constexpr int kLevels = 5;

void checkLogLine(const std::string& raw) {
  const std::string shown = escapeForLog(raw);
  FUZZ_CHECK(shown.find('\n') == std::string::npos);
  FUZZ_CHECK(shown.find('\0') == std::string::npos);
  FUZZ_CHECK(shown.size() >= raw.size());
}

void checkUnlocking(TeamTable& table, const std::vector<int32_t>& stats) {
  const TeamTable before = table;
  const std::vector<int> opened = unlockTeams(table, stats);
  FUZZ_CHECK(std::is_sorted(opened.begin(), opened.end()));
  std::set<int> openedSet(opened.begin(), opened.end());
  FUZZ_CHECK(openedSet.size() == opened.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const bool wasLocked = before[i][kTeamAvailabilityColumn] == "Locked";
    const bool opens =
        wasLocked && stats[static_cast<size_t>(*parseTeamInt(before[i][kTeamUnlockStatColumn]))] >=
                         *parseTeamInt(before[i][kTeamUnlockAmountColumn]);
    FUZZ_CHECK(openedSet.contains(static_cast<int>(i)) == opens);
    FUZZ_CHECK(table[i][kTeamAvailabilityColumn] ==
               (opens ? "Unlocked" : before[i][kTeamAvailabilityColumn]));
  }
  FUZZ_CHECK(unlockTeams(table, stats).empty());  // a second pass finds nothing new
}

void checkCupDraw(const TeamTable& table, int myTeam, uint64_t seed) {
  Random rng;
  rng.seed(seed);
  const CupDraw draw = drawCup(table, myTeam, kLevels, rng);
  FUZZ_CHECK(draw.opponents.size() == static_cast<size_t>(kLevels));
  const std::set<int> distinct(draw.opponents.begin(), draw.opponents.end());
  FUZZ_CHECK(distinct.size() == draw.opponents.size());
  for (int o : draw.opponents) {
    FUZZ_CHECK(o != myTeam);
    FUZZ_CHECK(o >= 0 && static_cast<size_t>(o) < table.size());
  }
  for (int level = 0; level < kLevels; ++level) {
    const BlockPick pick = pickByBlocks(static_cast<int>(table.size()), myTeam, level, kLevels, rng);
    FUZZ_CHECK(pick.opponent != myTeam);
    FUZZ_CHECK(pick.opponent >= 0 && static_cast<size_t>(pick.opponent) < table.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::setStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TeamTable table = splitTeamTable(text);
  FUZZ_CHECK(!table.empty());
  const std::optional<TeamTableProblem> problem = checkTeamTable(table, 6 * kLevels + 2);
  if (problem) {
    checkLogLine(describe(*problem));
    return 0;
  }
  for (const TeamTableProblem& p : unknownKitColours(table)) checkLogLine(describe(p));
  for (const TeamRow& row : table) (void)skinMixOf(row);

  // Statistics and the player's choice drawn from the text, so each input replays the same way.
  const uint64_t seed = std::hash<std::string_view>{}(text);
  Random rng;
  rng.seed(seed);
  std::vector<int32_t> stats(10);
  for (int32_t& s : stats) s = rng.range(0, 3) == 0 ? rng.range(0, 1 << 30) : rng.range(0, 50);
  checkUnlocking(table, stats);

  std::vector<int> open;
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i][kTeamAvailabilityColumn] == "Unlocked") open.push_back(static_cast<int>(i));
  if (open.empty()) return 0;
  for (int myTeam :
       {open.front(), open.back(), open[static_cast<size_t>(rng.range(0, static_cast<int>(open.size())))]})
    checkCupDraw(table, myTeam, seed + static_cast<uint64_t>(myTeam));
  return 0;
}
