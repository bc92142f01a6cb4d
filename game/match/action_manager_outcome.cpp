// The outcome of a penalty: the taker's reaction, goal or save, credits, the save streak, the
// result lamp and the end of the match.
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_env.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/text.h"
#include "game/ads/consented_ad_load.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/play_stats.h"
#include "game/game_state/pref_keys.h"
#include "game/match/action_manager.h"
#include "game/match/ball.h"
#include "game/match/display_glove.h"
#include "game/match/fade.h"
#include "game/match/penalty_rules.h"
#include "game/match/shot_indicator.h"
#include "services/ads/ad_units.h"

namespace sh {
namespace {

// The routine is started on the label's own Fade, so nothing happens for a label without that
// component.
void flash(const Ref<Text>& label) {
  if (!label) return;
  if (Fade* fade = label->gameObject().getComponent<Fade>()) fade->startRoutine(fade->textFlash(label));
}

}  // namespace

// Sets the timetable of the outcome: the taker reacts after 1 second and the shot is judged after
// 2. A goal has to be reported through takerScored within those 2 seconds to count. ballKicked is
// raised first so that HideTheAnnouncement leaves the label alone from now on.
void ActionManager::ballWasKicked(Component& ball) {
  ballKicked = true;
  if (shotAnnouncement) shotAnnouncement->text.clear();
  ball.startRoutine(ShooterReaction(1.0f));
  ball.startRoutine(ScoredOrMissed(2.0f));
}

// Called by the ball as it enters the goal zone, while both outcome routines are still waiting. It
// changes score and streak at once and leaves goalScoredInThisShot for them to read; shotsList and
// the redraw of the score follow in ScoredOrMissed.
void ActionManager::takerScored() {
  PauseManagerPersistent& record = persistent ? *persistent : *PauseManagerPersistent::Instance();
  record.opponentGoals += 1;
  if (crowdGoal) {
    crowdGoal->volume = 1.0f;
    crowdGoal->play();
  }
  record.consecutiveSaves = 0;
  if (shotAnnouncement) shotAnnouncement->text = "GOAL!";
  goalScoredInThisShot = true;
}

// Reads the goal flag just once, 1 second after the kick; a goal reported later than that is not
// seen here.
Routine ActionManager::ShooterReaction(float time) {
  co_await wait::seconds(time);
  if (!shooterAnimator) co_return;
  if (goalScoredInThisShot) {
    shooterAnimator->setTrigger("celebrate");
  } else {
    shooterAnimator->setInteger("radostID", 0);
    shooterAnimator->setInteger("razocarenjeID", 0);
  }
}

// Judges the shot and then ends the penalty or the match, using the same delay for each pause.
// With 2 seconds, the verdict falls 2 seconds after the kick and the next penalty loads at 4; if
// the match is over, the ad is requested at 4 and the closing text appears at 6.
Routine ActionManager::ScoredOrMissed(float time) {
  co_await wait::seconds(time);
  PauseManagerPersistent& record = persistent ? *persistent : *PauseManagerPersistent::Instance();

  if (goalScoredInThisShot) {
    if (shooterAnimator && shooterAnimator->getInteger("razocarenjeID") > 0)
      shooterAnimator->setTrigger("celebrate");
    record.shotsList.push_back(1);
  } else {
    // From here on a ball that still rolls in counts for nothing.
    MissedThisShot = true;
    record.shotsList.push_back(0);
    Ball* ball = theBall ? theBall->getComponent<Ball>() : nullptr;
    // Takes the streak as it stood before this save; the updated value is written back further
    // down, in time for displayBasics to redraw the gloves.
    const penalty::SaveCount save =
        penalty::countSave(record.consecutiveSaves, ball && ball->caught, record.hideShotIndicator,
                           record.gameLevel, record.prizePerSaveBasic);
    if (shotAnnouncement) shotAnnouncement->text = save.announcement;
    record.myCoins += save.reward;
    record.matchTally.saves += 1;
    // Every shot without a goal counts as a save, whether the ball was held or went elsewhere;
    // catches is the part of them where the ball stuck to the keeper.
    if (ball && ball->caught) record.matchTally.catches += 1;
    record.matchTally.creditsEarned += save.reward;
    writePref(pref_keys::kMyCoins, record.myCoins);
    AppEnv::prefs().save();
    flash(credits);
    countStat(record.playStats, PlayStat::SavesMade);
    record.consecutiveSaves = save.consecutiveSaves;

    if (save.streakGoal) {
      record.ourGoals += 1;
      countStat(record.playStats, PlayStat::GoalsScored);
      // The flag now stands for our goal. The branch above has already been chosen, so shotsList
      // keeps its 0 for this shot, while isMatchOver below is told that a goal was scored.
      goalScoredInThisShot = true;
      for (const Ref<GameObject>& glove : displayGloves)
        if (DisplayGlove* dg = glove ? glove->getComponent<DisplayGlove>() : nullptr) dg->tweenToResult();
      if (displayResult)
        if (auto* particles = displayResult->gameObject().getComponentInChildren<ParticleSystem>())
          particles->play();
      if (crowdGoal) {
        crowdGoal->volume = 1.0f;
        crowdGoal->play();
      }
    }
  }

  // Has to be set before displayBasics, which passes it on to the shots-left gauge.
  outcomeCounted_ = true;
  displayBasics();
  Log::info("****OVDE JE KRITICNO****");
  Log::info("****Racunanje indeksa indikatora kojeg treba apdejtovati****");
  // Still the number of the penalty just judged, since nextShot raises it only later.
  const int n = record.shotNum;
  const int blockLength = static_cast<int>(startNumOfShots);
  const int k = penalty::lampIndex(n, blockLength);
  Log::info("Izracunati indikator: " + std::to_string(k));
  GameObject* lampObject = world().find("ShotNode" + std::to_string(k));
  if (ShotIndicator* lamp = lampObject ? lampObject->getComponent<ShotIndicator>() : nullptr) {
    Log::info("Indikator za apdejt: " + std::to_string(lamp->idx));
    lamp->IndicatorUpdate(true);
  } else {
    // Without its lamp the shot still has to end, or the match would hang here.
    Log::error("No result lamp \"ShotNode" + std::to_string(k) + "\"");
  }

  if (!penalty::isMatchOver(n, blockLength, goalScoredInThisShot, record.ourGoals, record.opponentGoals)) {
    co_await wait::seconds(time);
    Log::info("Go to the next shot, increase shot number");
    // The scene is being replaced, so the routine returns here and does not run on into the
    // end-of-match steps.
    nextShot();
    co_return;
  }

  matchEnded = true;
  if (endWhistle) endWhistle->play();
  if (audienceFinalApplause) audienceFinalApplause->play();
  co_await wait::seconds(time);

  if (myInterstitialAd) loadAdWithConsent(*myInterstitialAd);
  co_await wait::seconds(time);

  // The scene stays loaded after this, and shotNum still names the last penalty until MatchEnded
  // raises it.
  if (virtualCamera) virtualCamera->lookAt = objToFollowByCamera;
  if (shotAnnouncement) shotAnnouncement->text = "MATCH IS OVER!";
}

}  // namespace sh
