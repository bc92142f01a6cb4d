#pragma once
#include "services/ads/ad_request.h"

namespace sh {

class InterstitialAdUnit;

/// Only a stored consent of 2 allows personalised ads; never answered and refused do not.
bool personalisedAdsAllowed(int storedConsent);

/// The request that asks for non-personalised ads ("npa" = "1").
AdRequest nonPersonalisedAdRequest();

/// Loads an ad on `unit` (interstitial or rewarded) as the stored consent allows: the unit's own
/// default request when personalisation was allowed, the non-personalised request otherwise.
void loadAdWithConsent(InterstitialAdUnit& unit);

}  // namespace sh
