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
#include "game/match/shot_indicator.h"
#include "services/ads/ad_units.h"

namespace sh {
namespace {

// Later rounds, catches and hard mode pay more; computed in float and truncated like the
// credits have always been.
int saveReward(int level, int multiplier, int prizePerSaveBasic) {
  return static_cast<int>((1.0f + 0.5f * static_cast<float>(level)) * static_cast<float>(multiplier) *
                          static_cast<float>(prizePerSaveBasic));
}

void flash(const Ref<Text>& label) {
  if (!label) return;
  if (Fade* fade = label->gameObject().getComponent<Fade>()) fade->startRoutine(fade->textFlash(label));
}

}  // namespace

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
    int multiplier = 1;
    if (ball && ball->caught) {
      if (shotAnnouncement) shotAnnouncement->text = "EXTRA SAVE!";
      record.consecutiveSaves += 1;
      multiplier = 2;
    } else if (shotAnnouncement) {
      shotAnnouncement->text = "SAVE!";
    }
    if (record.hideShotIndicator) multiplier *= 2;
    const int reward = saveReward(record.gameLevel, multiplier, record.prizePerSaveBasic);
    record.myCoins += reward;
    record.matchTally.saves += 1;
    if (ball && ball->caught) record.matchTally.catches += 1;
    record.matchTally.creditsEarned += reward;
    writePref(pref_keys::kMyCoins, record.myCoins);
    AppEnv::prefs().save();
    flash(credits);
    countStat(record.playStats, PlayStat::SavesMade);
    record.consecutiveSaves += 1;

    if (record.consecutiveSaves > 2) {
      if (shotAnnouncement) shotAnnouncement->text += "\n! YOU SCORED !";
      record.ourGoals += 1;
      countStat(record.playStats, PlayStat::GoalsScored);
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

  outcomeCounted_ = true;
  displayBasics();
  Log::info("****OVDE JE KRITICNO****");
  Log::info("****Racunanje indeksa indikatora kojeg treba apdejtovati****");
  const int n = record.shotNum;
  const int blockLength = static_cast<int>(startNumOfShots);
  const int k = n % blockLength;
  Log::info("Izracunati indikator: " + std::to_string(k));
  GameObject* lampObject = world().find("ShotNode" + std::to_string(k));
  if (ShotIndicator* lamp = lampObject ? lampObject->getComponent<ShotIndicator>() : nullptr) {
    Log::info("Indikator za apdejt: " + std::to_string(lamp->idx));
    lamp->IndicatorUpdate(true);
  } else {
    // Without its lamp the shot still has to end, or the match would hang here.
    Log::error("No result lamp \"ShotNode" + std::to_string(k) + "\"");
  }

  const bool over = (n >= blockLength && goalScoredInThisShot) ||
                    (n == blockLength - 1 && record.ourGoals != record.opponentGoals);
  if (!over) {
    co_await wait::seconds(time);
    Log::info("Go to the next shot, increase shot number");
    nextShot();
    co_return;
  }

  matchEnded = true;
  if (endWhistle) endWhistle->play();
  if (audienceFinalApplause) audienceFinalApplause->play();
  co_await wait::seconds(time);

  if (myInterstitialAd) loadAdWithConsent(*myInterstitialAd);
  co_await wait::seconds(time);

  if (virtualCamera) virtualCamera->lookAt = objToFollowByCamera;
  if (shotAnnouncement) shotAnnouncement->text = "MATCH IS OVER!";
}

}  // namespace sh
