/*
 * Runs an ad unit's loads and showings as routines that answer through events. requestAd starts
 * answerLoad, which sets loaded_ some frames later; show uses that ad up, puts up the house panel
 * and leaves runHouseAd to watch it until it is gone.
 */
#include "services/ads/ad_units.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace sh {

void InterstitialAdUnit::loadAd() {
  requestAd(nullptr);
}

void InterstitialAdUnit::loadAd(const AdRequest& request) {
  requestAd(&request);
}

bool InterstitialAdUnit::isLoaded() const {
  return loaded_;
}

void InterstitialAdUnit::requestAd(const AdRequest* request) {
  Log::info("Ad request: " + AdService::describe(request));
  // A new request replaces an unanswered one, as the loaded ad it brings replaces the old.
  if (loading_) stopRoutine(loading_);
  loading_ = {};
  loaded_ = false;
  awaitingAnswer_ = true;
  const AdMode mode = AdService::mode();
  if (mode == AdMode::None) return;
  loading_ = startRoutine(answerLoad(mode));
}

Routine InterstitialAdUnit::answerLoad(AdMode mode) {
  for (int i = 0; i < AdService::kAnswerFrames; ++i) co_await wait::nextFrame();
  // Cleared before the events, so a listener that asks for a new load does not stop the routine it
  // is called from.
  loading_ = {};
  awaitingAnswer_ = false;
  if (mode == AdMode::House) {
    loaded_ = true;
    Log::info("Ad loaded.");
    onAdLoaded.invoke();
  } else {
    Log::info("Ad failed to load.");
    onAdFailedToLoad.invoke();
  }
}

void InterstitialAdUnit::show() {
  if (!loaded_ || isShowing()) {
    startRoutine(answerFailedShow());
    return;
  }
  loaded_ = false;
  Log::info("Ad shown.");
  panel_ = makeHouseAdPanel(world(), dynamic_cast<RewardedAdUnit*>(this) != nullptr);
  Ref<InterstitialAdUnit> self(this);
  panel_.close->onClick.addListener([self] {
    if (self) self->closeHouseAd();
  });
  startRoutine(runHouseAd());
}

Routine InterstitialAdUnit::answerFailedShow() {
  co_await wait::nextFrame();
  Log::info("Ad failed to show: none loaded.");
  onAdFailedToShow.invoke();
}

void InterstitialAdUnit::closeHouseAd() {
  if (panel_.root) world().destroy(*panel_.root);
}

Routine InterstitialAdUnit::runHouseAd() {
  const double closableAt = world().time().realtimeSinceStartup + AdService::kHouseAdSeconds;
  bool watched = false;
  // The panel going away is the close, whether by its button or with its scene.
  while (panel_.root && !panel_.root->destroyRequested()) {
    const double left = closableAt - world().time().realtimeSinceStartup;
    // The tiny tolerance keeps rounding noise from adding a second: 2.4 left shows 3, but
    // 2.0000000001 shows 2.
    if (left > 1e-9) {
      if (panel_.countdown)
        panel_.countdown->text = houseAdCountdownText(static_cast<int>(std::ceil(left - 1e-9)));
    } else if (!watched) {
      watched = true;
      if (panel_.countdown) panel_.countdown->gameObject().setActive(false);
      if (panel_.close) panel_.close->gameObject().setActive(true);
    }
    co_await wait::nextFrame();
  }
  // Emptied before the events, so isShowing() is already false for listeners and one of them can
  // show the next loaded ad.
  panel_ = {};
  Log::info("Ad closed.");
  // The reward goes out before the close. A panel that vanished before the countdown ended brings
  // the close alone.
  if (watched) adCompleted();
  onAdClosed.invoke();
}

}  // namespace sh
