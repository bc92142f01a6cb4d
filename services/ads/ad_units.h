#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "services/ads/ad_request.h"
#include "services/ads/ad_service.h"
#include "services/ads/house_ad_panel.h"

namespace sh {

// A full-screen ad unit. Events are delivered on the main loop, never inside load() or show().
// The stand-in serves a house ad of its own; its waits are in real time, so it works while the
// game is paused.
class InterstitialAdUnit : public Component {
 public:
  UiEvent<> onAdLoaded;
  UiEvent<> onAdFailedToLoad;
  UiEvent<> onAdClosed;
  UiEvent<> onAdFailedToShow;

  /// The unit's own default request (no extras).
  void loadAd();
  void loadAd(const AdRequest& request);
  bool isLoaded() const;
  /// A load was asked for and has not been answered yet (with `--ads none`, never).
  bool awaitingAnswer() const { return awaitingAnswer_; }
  void show();
  /// Whether its ad is on screen.
  bool isShowing() const { return static_cast<bool>(panel_.root); }

 protected:
  /// Runs before onAdClosed when the ad was watched until it could be closed.
  virtual void adCompleted() {}

 private:
  void requestAd(const AdRequest* request);
  Routine answerLoad(AdMode mode);
  Routine answerFailedShow();
  Routine runHouseAd();
  void closeHouseAd();

  bool loaded_ = false;
  bool awaitingAnswer_ = false;
  RoutineId loading_;
  HouseAdPanel panel_;
};

// A rewarded video unit: as the interstitial, plus the reward.
class RewardedAdUnit : public InterstitialAdUnit {
 public:
  UiEvent<> onUserEarnedReward;

 protected:
  void adCompleted() override { onUserEarnedReward.invoke(); }
};

}  // namespace sh
