/*
 * Fills the home screen's statistics from the game record, adapts the text block's height to the
 * screen orientation, and moves to the next scene on play.
 */
#include "game/menus/main_menu.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_state/orientation.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/play_stats.h"

namespace sh {
namespace {

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, or the loop would not end.
void replaceAll(std::string& s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
}

std::string stat(const std::vector<int>& playStats, PlayStat s) {
  return std::to_string(statValue(playStats, s));
}

}  // namespace

// The inserted values are plain numbers and hold none of the markers, so the three steps cannot
// disturb each other.
std::string fillStatsInfo(const std::vector<int>& playStats) {
  std::string s = MainMenu::kStatsTemplate;
  replaceAll(s, "#", stat(playStats, PlayStat::CupsWon));
  replaceAll(s, "$", stat(playStats, PlayStat::MatchesPlayed));
  replaceAll(s, "^", stat(playStats, PlayStat::SavesMade));
  return s;
}

void MainMenu::start() {
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  statsInfo = fillStatsInfo(m->playStats);
  if (statsInfoText) statsInfoText->text = statsInfo;
  startRoutine(CheckForChange());
  m->checkUnlockedTeams();
}

Routine MainMenu::CheckForChange() {
  // The watcher gets the address of `orientation`, and the callback stores the new value there,
  // even when there is no text to resize.
  return orientationWatch(&orientation, 0.2f, {}, [this](const std::string& now) {
    orientation = now;
    if (!statsInfoText) return;
    if (RectTransform* rt = statsInfoText->gameObject().getComponent<RectTransform>())
      rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, now == kLandscape ? 120.0f : 200.0f);
  });
}

void MainMenu::PlayGame() {
  PauseManagerPersistent::Instance()->NextScene();
}

}  // namespace sh
