// The result screen's replay offer through a rewarded ad, and the intro's two option toggles.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_env.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "game/ads/consented_ad_load.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/pref_keys.h"
#include "game/game_state/scene_names.h"
#include "game/menus/match_intro.h"
#include "services/ads/ad_units.h"

namespace sh {

void MatchIntro::requestRewardedAd() {
  if (myRewardedAd) loadAdWithConsent(*myRewardedAd);
}

void MatchIntro::RewardedAdLoadedOK() {
  Log::info("Reward Ad loaded ok");
  if (matchReplayOffer) matchReplayOffer->gameObject().setActive(true);
}

void MatchIntro::RewardedAdFailed() {
  Log::info("Match Result: Rewarded Ad failed");
  if (matchReplayOffer) matchReplayOffer->gameObject().setActive(false);
}

// The persistent overlay: the manager's own canvas group.
void MatchIntro::showOverlay(bool shown) {
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  if (!m) return;
  if (CanvasGroup* group = m->getComponent<CanvasGroup>()) {
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
  }
}

void MatchIntro::PlayRewardAd() {
  Log::info("Match Result: Play Reward Ad");
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  if (m) m->interOrRewarded = "rewarded";
  showOverlay(false);
  if (m) m->MuteAllAudio();
  if (myRewardedAd && myRewardedAd->isLoaded()) {
    myRewardedAd->show();
  } else {
    // Tapped before the load has answered (or after it failed): nothing will close, so nothing
    // would bring the overlay and the sound back.
    RewardAdClosedAfterMatch();
  }
}

void MatchIntro::RewardAdClosedAfterMatch() {
  Log::info("Match Result: Ad dismissed?");
  showOverlay(true);
  if (PauseManagerPersistent* m = PauseManagerPersistent::Instance()) m->checkSound(m->soundStatus);
}

void MatchIntro::RewardSuccessTjStaGod() {
  Log::info("Match Result: RewardSuccessTjStaGod");
  RewardAdClosedAfterMatch();
}

void MatchIntro::MatchReplay() {
  showOverlay(true);
  // As every scene load does: a paused game is never carried into the next scene.
  world().time().timeScale = 1.0f;
  world().loadScene(kMatchIntroScene);
}

void MatchIntro::ToggleValueChanged(Toggle*) {
  Log::info("Toggle Value Changed");
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  if (m && m_Toggle) m->tutorialShown = !m_Toggle->isOn();
}

void MatchIntro::ShotIndToggleValueChanged(Toggle*) {
  Log::info("Shot Ind Toggle Value Changed");
  if (!m_ShotIndHide) return;
  const bool on = m_ShotIndHide->isOn();
  if (PauseManagerPersistent* m = PauseManagerPersistent::Instance()) m->hideShotIndicator = on;
  writePref(pref_keys::kHideShotIndicator, on ? 1 : 0);
  Log::info("Novi status indikatora shuta: " + std::to_string(readPref(pref_keys::kHideShotIndicator)));
}

}  // namespace sh
