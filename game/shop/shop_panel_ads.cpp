// The shop's rewarded ad: credits for a watched video, offered in the main menu only.
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/ads/consented_ad_load.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/pref_keys.h"
#include "game/game_state/scene_names.h"
#include "game/shop/shop_panel.h"
#include "services/ads/ad_units.h"

namespace sh {

bool ShopPanel::inMainMenu() const {
  return world().activeScene().name == kMainMenuScene;
}

void ShopPanel::hideMask() {
  if (mask) mask->setActive(false);
}

void ShopPanel::showOverlay(bool shown) {
  if (CanvasGroup* group = PauseManagerPersistent::Instance()->getComponent<CanvasGroup>()) {
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
  }
}

void ShopPanel::preloadRewardAd() {
  if (!inMainMenu()) return;
  if (myRewardedAdShop) loadAdWithConsent(*myRewardedAdShop);
  if (rewardAdButton) rewardAdButton->gameObject().setActive(false);
}

void ShopPanel::OnPreloadRewardedVideo(int loaded) {
  if (!inMainMenu()) return;
  Log::info("Rewarded ad preload status: " + std::to_string(loaded));
  if (loaded != 1) return;
  Log::info("ukljuci reward dugme");
  if (rewardAdButton) rewardAdButton->gameObject().setActive(true);
}

void ShopPanel::PlayRewardAd() {
  if (!inMainMenu()) return;
  Log::info("Play Reward Ad");
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  m->interOrRewarded = "rewarded";
  showOverlay(false);
  m->MuteAllAudio();
  if (myRewardedAdShop && myRewardedAdShop->isLoaded()) {
    myRewardedAdShop->show();
  } else {
    // No ad to show means no close will ever come to bring the overlay and the sound back.
    RewardAdClosed();
  }
  hideMask();
}

void ShopPanel::OnRewardGame() {
  Log::info("OnRewardGame");
  if (!inMainMenu()) return;
  Log::info("Reward the player with credits");
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  m->myCoins += reward;
  writePref(pref_keys::kMyCoins, m->myCoins);
  AppEnv::prefs().save();
  creditsUpdate();
  hideMask();
}

void ShopPanel::RewardAdClosed() {
  if (!inMainMenu()) return;
  Log::info("Shop: Ad dismissed?");
  showOverlay(true);
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  m->checkSound(m->soundStatus);
  // The ad paused every source as well as muting it; the music would otherwise stay silent.
  m->UnPauseAllAudio();
  hideMask();
  preloadRewardAd();
}

void ShopPanel::OnRewardedVideoSuccess() {
  if (!inMainMenu()) return;
  RewardAdClosed();
}

void ShopPanel::OnRewardedVideoFailure() {
  hideMask();
}

void ShopPanel::RewardedAdFailed() {
  Log::info("Reward Ad failed?");
  hideMask();
}

}  // namespace sh
