/*
 * Takes the full-screen ad from the load's answer to the way on. A loaded ad hides the overlay,
 * mutes the audio, raises the mask and is shown; its end reverses this and reveals
 * afterMatchNextButton, which a failed load reveals directly. A routine started from update treats
 * a load left unanswered as failed, and from then on gaveUp_ makes later load answers do nothing.
 */
#include "game/ads/interstitial_ad.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"
#include "services/ads/ad_units.h"

namespace sh {
namespace {

void setShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

// The persistent overlay: the manager's own canvas group.
void showOverlay(PauseManagerPersistent& manager, bool shown) {
  if (CanvasGroup* group = manager.getComponent<CanvasGroup>()) {
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
  }
}

}  // namespace

void InterstitialAd::awake() {
  Log::info("InterstitialAd awake.");
  myInterAdObject = getComponent<InterstitialAdUnit>();
}

void InterstitialAd::start() {
  setShown(mask, false);
}

void InterstitialAd::update() {
  // The load is asked for by the shot director; an ad network that never answers must not keep
  // the player in the finished match.
  if (!watchingLoad_ && myInterAdObject && myInterAdObject->awaitingAnswer()) {
    // Not reset afterwards, so a component starts this routine once at most.
    watchingLoad_ = true;
    startRoutine(GiveUpOnTheLoad());
  }
}

Routine InterstitialAd::GiveUpOnTheLoad() {
  co_await wait::realSeconds(kLoadTimeoutSeconds);
  // The unit may have gone or answered during the wait; either way there is nothing left to give
  // up on.
  if (!myInterAdObject || !myInterAdObject->awaitingAnswer()) co_return;
  InterstitialFailedToLoad();
  // Set after the call: InterstitialFailedToLoad returns at once when gaveUp_ is true, and the
  // button would stay hidden.
  gaveUp_ = true;
}

void InterstitialAd::onDestroy() {
  Log::info("InterstitialAd destroyed.");
}

void InterstitialAd::onApplicationFocus(bool hasFocus) {
  Silence(!hasFocus);
}

void InterstitialAd::onApplicationPause(bool isPaused) {
  Silence(isPaused);
}

void InterstitialAd::InterstitialLoadedOK() {
  if (gaveUp_) return;  // too late: the way on is already open
  Log::info("Interstitial Loaded OK.");
  InterstitialStart();
}

void InterstitialAd::InterstitialFailedToLoad() {
  if (gaveUp_) return;
  Log::info("Interstitial Failed To Load.");
  setShown(mask, false);
  setShown(afterMatchNextButton, true);
}

void InterstitialAd::InterEndedOrError() {
  PauseManagerPersistent& manager = *PauseManagerPersistent::Instance();
  Log::info("Interstitial ended or not started at all." + manager.interOrRewarded);
  showOverlay(manager, true);
  manager.checkSound(manager.soundStatus);
  manager.UnPauseAllAudio();
  setShown(mask, false);
  setShown(afterMatchNextButton, true);
}

void InterstitialAd::InterstitialStart() {
  Log::info("Interstitial should start.");
  PauseManagerPersistent& manager = *PauseManagerPersistent::Instance();
  showOverlay(manager, false);
  manager.MuteAllAudio();
  setShown(mask, true);
  if (myInterAdObject && myInterAdObject->isLoaded()) myInterAdObject->show();
}

void InterstitialAd::Silence(bool silence) {
  Log::info(std::string("Focus status changed: ") + (silence ? "True" : "False"));
  AudioListener::pause = silence;
  AudioListener::volume = silence ? 0.0f : 1.0f;
  // Only going silent pauses the match. Getting the focus back restores the listener's volume but
  // does not resume play from here.
  if (silence && world().activeScene().name == kActionScene)
    PauseManagerPersistent::Instance()->SelectorPause();
}

}  // namespace sh
