#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "services/ads/ad_request.h"

namespace sh {

// How the house-ad stand-in answers loads: served, failing, or never answering.
enum class AdMode { House, Fail, None };

// A full-screen ad unit. Events are delivered on the main loop, never inside load() or show().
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
  void show();
};

// A rewarded video unit: as the interstitial, plus the reward.
class RewardedAdUnit : public InterstitialAdUnit {
 public:
  UiEvent<> onUserEarnedReward;
};

}  // namespace sh
