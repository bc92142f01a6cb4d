/*
 * Stores each consent value in turn, loads both kinds of unit through loadAdWithConsent and reads
 * the result from the log. The fixture points AppEnv at a temporary folder and switches the ad
 * mode, both process-wide, so its destructor shuts one down and sets the other to House.
 */
#include "game/ads/consented_ad_load.h"

#include <gtest/gtest.h>

#include "engine/platform/app_env.h"
#include "game/game_state/pref_keys.h"
#include "services/ads/ad_service.h"
#include "services/ads/ad_units.h"
#include "tests/support/world_fixture.h"

namespace sh::test {
namespace {

class ConsentedAdLoadTest : public WorldTest {
 protected:
  ConsentedAdLoadTest() {
    AppEnv::configure(dir.path());
    AdService::setMode(AdMode::None);
  }
  ~ConsentedAdLoadTest() override {
    AdService::setMode(AdMode::House);
    AppEnv::shutdown();
  }
  // Outlives the destructor body above, so AppEnv is shut down before its folder object goes.
  TempDir dir;
};

// Interstitial and rewarded units go through the same rule.
TEST_F(ConsentedAdLoadTest, OnlyAStoredConsentOfTwoAsksForPersonalisedAds) {
  InterstitialAdUnit& interstitial = world.createObject("Inter").addComponent<InterstitialAdUnit>();
  RewardedAdUnit& rewarded = world.createObject("Rewarded").addComponent<RewardedAdUnit>();
  struct Case {
    int consent;  // -1: never answered, the key is absent
    const char* line;
  };
  for (const Case& c :
       {Case{-1, "Ad request: npa=1"}, Case{0, "Ad request: npa=1"}, Case{1, "Ad request: npa=1"},
        Case{2, "Ad request: default"}, Case{3, "Ad request: npa=1"}}) {
    SCOPED_TRACE(c.consent);
    if (c.consent < 0)
      AppEnv::prefs().deleteKey(pref_keys::kGdprAds.name);
    else
      writePref(pref_keys::kGdprAds, c.consent);
    // The cast gives both pointers one type, which the braced list needs.
    for (InterstitialAdUnit* unit : {&interstitial, static_cast<InterstitialAdUnit*>(&rewarded)}) {
      // Four cases expect the same line and the log keeps growing, so only the increase counts.
      const int before = log.count(c.line);
      loadAdWithConsent(*unit);
      EXPECT_EQ(log.count(c.line), before + 1);
    }
  }
}

}  // namespace
}  // namespace sh::test
