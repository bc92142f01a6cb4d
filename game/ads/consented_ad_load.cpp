#include "game/ads/consented_ad_load.h"

#include "game/game_state/pref_keys.h"
#include "services/ads/ad_units.h"

namespace sh {

bool personalisedAdsAllowed(int storedConsent) {
  return storedConsent == 2;
}

AdRequest nonPersonalisedAdRequest() {
  AdRequest request;
  request.addExtra("npa", "1");
  return request;
}

void loadAdWithConsent(InterstitialAdUnit& unit) {
  // Read at every load, so a changed answer applies from the next ad on.
  if (personalisedAdsAllowed(readPref(pref_keys::kGdprAds)))
    unit.loadAd();
  else
    unit.loadAd(nonPersonalisedAdRequest());
}

}  // namespace sh
