// Both screens' start: teams, flags and round; then the intro's options or the result's bookkeeping.
#include "game/menus/match_intro.h"

#include <cctype>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/app_env.h"
#include "engine/render/particle_system.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/play_stats.h"
#include "game/game_state/pref_keys.h"
#include "game/match/fade.h"
#include "game/menus/match_summary.h"

namespace sh {
namespace {

// The flag of a team; the store may hold it as a texture or as a sprite over one.
std::shared_ptr<Texture> flagOf(int teamIndex) {
  // Team 7 loads "Flags/7". When neither form exists the result is null, and showTeams() stores
  // that in the flag image.
  const std::string path = "Flags/" + std::to_string(teamIndex);
  if (auto texture = Resources::load<Texture>(path)) return texture;
  auto sprite = Resources::load<Sprite>(path);
  return sprite ? sprite->texture : nullptr;
}

void setText(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void MatchIntro::awake() {
  Log::info("Match Intro awake");
}

void MatchIntro::onDestroy() {
  Log::info("Match Intro destroyed");
}

// The helpers called from here dereference pManager without a check, so they may only run after
// the test below.
void MatchIntro::start() {
  pManager = PauseManagerPersistent::Instance();
  if (!pManager) {
    Log::error("Match Intro: no game manager to read the match from.");
    return;
  }
  PauseManagerPersistent& m = *pManager;
  // The cup level picks the opponent and must do so before showTeams() reads the index. A level
  // outside the list keeps the opponent already in the record.
  if (m.gameLevel >= 0 && static_cast<size_t>(m.gameLevel) < m.finalOpponentsIndexes.size())
    m.opponentTeamIndex = m.finalOpponentsIndexes[static_cast<size_t>(m.gameLevel)];
  showTeams();
  if (m.shotNum == 0)
    startIntro();
  else
    startResult();
}

void MatchIntro::showTeams() {
  PauseManagerPersistent& m = *pManager;
  setText(team1Name, teamDisplayName(m.teamsArr, m.myTeamIndex));
  setText(team2Name, teamDisplayName(m.teamsArr, m.opponentTeamIndex));
  if (team1Flag) team1Flag->texture = flagOf(m.myTeamIndex);
  if (team2Flag)
    if (RawImage* flag = team2Flag->getComponent<RawImage>()) flag->texture = flagOf(m.opponentTeamIndex);
  // Levels 0 to 4 have names, level 3 being "1/2 fin"; any other level clears the label.
  const bool knownRound = m.gameLevel >= 0 && static_cast<size_t>(m.gameLevel) < cup_round_names.size();
  setText(levelName, knownRound ? cup_round_names[static_cast<size_t>(m.gameLevel)] : "");
}

void MatchIntro::startIntro() {
  PauseManagerPersistent& m = *pManager;
  setText(matchResult, ":");
  if (showTutorialToggle) {
    if (m.gameLevel == 0) showTutorialToggle->setActive(true);
    m_Toggle = showTutorialToggle->getComponent<Toggle>();
    // The box starts ticked as long as the stored tutorial value is 0.
    if (m_Toggle) m_Toggle->setIsOn(readPref(pref_keys::kTutorialShown) == 0);
    showTutorialToggle->setActive(false);
  }
  if (shotIndicatorToggle) {
    m_ShotIndHide = shotIndicatorToggle->getComponent<Toggle>();
    if (m_ShotIndHide) m_ShotIndHide->setIsOn(m.hideShotIndicator);
  }
}

// Each run adds to the lifetime statistics, so it must run once per finished match.
void MatchIntro::startResult() {
  PauseManagerPersistent& m = *pManager;
  countStat(m.playStats, PlayStat::MatchesPlayed);
  setText(matchResult, std::to_string(m.ourGoals) + ":" + std::to_string(m.opponentGoals));
  // Only a strictly lower score takes this branch: 2:3 is a loss, while equal scores go on to the
  // winning side.
  if (m.ourGoals < m.opponentGoals) {
    setText(resultComment, "YOU LOST...");
    countStat(m.playStats, PlayStat::MatchesLost);
    requestRewardedAd();
    RewardedAdLoadedOK();
  } else {
    countStat(m.playStats, PlayStat::MatchesWon);
    // Levels count from 0, so with levelsNum = 5 the cup is won at level 4. That match adds to
    // both MatchesWon and CupsWon.
    if (m.gameLevel + 1 == m.levelsNum) {
      setText(resultComment, "YOU WON THE CUP!!!");
      countStat(m.playStats, PlayStat::CupsWon);
      startRoutine(launchFireworks());
    } else {
      setText(resultComment, "YOU WON!!");
    }
  }
  // Saved after the counters above have changed, so that this match is part of what is stored.
  m.SaveGame();
  m.checkUnlockedTeams();
  std::vector<std::string> opened;
  // Read after checkUnlockedTeams(), so that the summary names the teams in the list as that call
  // leaves it.
  for (int32_t team : m.newUnlockedTeams) opened.push_back(teamDisplayName(m.teamsArr, team));
  setText(matchSummary, matchSummaryText(m.matchTally, opened));
  startRoutine(announceUnlockedTeams());
  // The flash is started on the Fade component, not on this one, so it is that component's
  // routine.
  if (resultComment)
    if (Fade* fade = resultComment->getComponent<Fade>()) fade->startRoutine(fade->textFlash(resultComment));
}

Routine MatchIntro::announceUnlockedTeams() {
  // The win or loss text stays readable for this long before the notice replaces it in the same
  // label. With no new team it simply remains.
  co_await wait::seconds(kUnlockNoticeDelay);
  // The manager may have gone during the wait, so it is tested again.
  if (!pManager) co_return;
  const size_t opened = pManager->newUnlockedTeams.size();
  if (opened == 1)
    setText(resultComment, "New team unlocked!");
  else if (opened > 1)
    setText(resultComment, "New teams unlocked!");
}

// The loop has no end of its own. A burst every 1.5 s, each kept for 6 s, means about four exist
// at a time.
Routine MatchIntro::launchFireworks() {
  while (true) {
    if (fireworks) {
      // Whole-number offsets around the centre; the depth of 25 is the same for every burst.
      const float x = static_cast<float>(world().random().range(-35, 35));
      const float y = static_cast<float>(world().random().range(-35, 35));
      GameObject& burst = world().instantiate(*fireworks);
      burst.transform().setPosition({x, y, 25.0f});
      // The identity rotation (w comes first), whatever the template's own rotation is.
      burst.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
      // Activated only once it is in place, so a template that is kept inactive still gives a
      // visible burst.
      burst.setActive(true);
      startRoutine(clearAway(burst));
    }
    co_await wait::seconds(kFireworksPeriod);
  }
}

// A spent burst goes, so that a long stay on the screen does not pile up dead particle systems.
Routine MatchIntro::clearAway(Ref<GameObject> firework) {
  co_await wait::seconds(kFireworkLifetime);
  // The clone may already be gone after the wait, hence the test before destroying it.
  if (firework) world().destroy(*firework);
}

}  // namespace sh
