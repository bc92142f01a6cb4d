/*
 * Covers the glove shop: price text and ownership digits as plain functions, then the panel in a
 * booted game. The usual path stores preferences, boots, lets the opening flight finish and taps
 * the shop button. From there the tests buy gloves, run out of credits, reset, turn the screen or
 * watch an ad. They compare three places that must agree: the buttons on screen, the manager's
 * coins and ownership string, and the stored preferences.
 */
#include "game/shop/shop_panel.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/menus/button_grid.h"
#include "game/shop/glove_select_button.h"
#include "services/ads/ad_service.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

TEST(GlovePriceTest, GroupsThousandsAndShowsNothingForFree) {
  struct Case {
    int price;
    const char* text;
  } cases[] = {{0, ""}, {150, "150"}, {999, "999"}, {1050, "1,050"}, {2850, "2,850"}, {1234567, "1,234,567"}};
  for (const Case& c : cases) EXPECT_EQ(formatGlovePrice(c.price), c.text) << c.price;
}

TEST(GloveStatusTest, DigitsOwnedNotOwnedAndInert) {
  // One character per glove. A digit is returned as it stands, an unreadable character gives -1,
  // and an index past the end gives 0, so a short string leaves the later gloves for sale.
  const std::string status = "1020x";
  struct Case {
    int index, digit;
  } cases[] = {{0, 1}, {1, 0}, {2, 2}, {4, -1}, {5, 0}, {-1, -1}};  // past the end: buyable
  for (const Case& c : cases) EXPECT_EQ(gloveStatusDigit(status, c.index), c.digit) << c.index;
}

class ShopTest : public test::GameTest {
 protected:
  /// Writes preferences as a previous run would have left them.
  void storePrefs(const std::function<void(Preferences&)>& edit) {
    // Before the first boot there is no running game to have set the preferences up, so they are
    // pointed at the test's directory here.
    if (!runtime) AppEnv::configure(dir.path());
    edit(AppEnv::prefs());
    AppEnv::prefs().save();
  }
  /// Starts the game with `coins` stored and opens the shop in the main menu.
  void openShop(int coins = 0, AppOptions options = {}) {
    // Coins must be stored before the boot, which reads them. They are written on each call, so
    // leaving the argument out resets them to 0.
    storePrefs([coins](Preferences& p) { p.setInt("myCoins", coins); });
    boot(options);
    // The shop button is hidden until the opening flight has arrived.
    ASSERT_TRUE(finishFlyIn());
    ASSERT_TRUE(tapUi("ShopButton"));
  }
  // Reached through the manager rather than by a search of the scene, so it also works while the
  // panel is closed.
  ShopPanel& shop() { return *manager().shopPanel->getComponent<ShopPanel>(); }
  GloveSelectButton& glove(int i) {
    return *shop().gloveSelectButtonsArr[static_cast<size_t>(i)]->getComponent<GloveSelectButton>();
  }
  void tapGlove(int i) {
    loop->tap(screenCentre(*glove(i).gameObject().getComponent<RectTransform>()));
    loop->runFrames(1);
  }
  std::string look(int i) {
    const auto& t = glove(i).gloveImage->getComponent<RawImage>()->texture;
    return t ? t->name : "";
  }
  bool highlighted(int i) { return glove(i).getComponent<Image>()->enabled(); }
  bool padlocked(int i) { return glove(i).padlock->activeSelf(); }
  std::string price(int i) { return glove(i).glovePriceText->text; }
  std::string headline() { return shop().topText->text; }
  int highlights() {
    int n = 0;
    // A bool adds 0 or 1, so this counts the buttons that show a highlight.
    for (int i = 0; i < 20; ++i) n += highlighted(i);
    return n;
  }
  CanvasGroup& overlay() { return *manager().getComponent<CanvasGroup>(); }
};

TEST_F(ShopTest, FirstShowingWithNoSavedData) {
  openShop();
  EXPECT_TRUE(shown("ShopPanel"));
  EXPECT_EQ(log.count("Shop Panel initialization"), 1);
  EXPECT_EQ(headline(), "YOUR CREDITS: 0");
  ASSERT_EQ(shop().gloveSelectButtonsArr.size(), 20u);
  EXPECT_EQ(look(0), "Gloves/0");
  EXPECT_EQ(price(0), "");
  EXPECT_FALSE(padlocked(0));
  EXPECT_TRUE(highlighted(0));
  EXPECT_EQ(highlights(), 1);
  for (int i = 1; i < 20; ++i) {
    SCOPED_TRACE(i);
    // Prices rise by 150 per glove, from 150 for glove 1 to 2,850 for glove 19. With no credits
    // all of them are out of reach.
    EXPECT_EQ(glove(i).glovePrice, 150 * i);
    EXPECT_EQ(price(i), formatGlovePrice(150 * i));
    EXPECT_EQ(look(i), "Gloves/unaffordable");
    EXPECT_TRUE(padlocked(i));
  }
  EXPECT_EQ(price(7), "1,050");

  // A second showing refreshes the same buttons to the credits of the moment.
  ASSERT_TRUE(tapUi("PauseButton"));
  EXPECT_FALSE(shown("ShopPanel"));
  // Changed behind the closed panel's back, so the new headline and looks below can come only from
  // the second showing.
  manager().myCoins = 300;
  ASSERT_TRUE(tapUi("ShopButton"));
  // Still one, as on the first showing: the buttons are built once and then reused.
  EXPECT_EQ(log.count("Shop Panel initialization"), 1);
  EXPECT_EQ(log.count("Shop Panel awake"), 1);
  EXPECT_EQ(shop().gloveSelectButtonsArr.size(), 20u);
  EXPECT_EQ(headline(), "YOUR CREDITS: 300");
  // Glove 2 costs exactly 300, while glove 3 costs 450.
  EXPECT_EQ(look(2), "Gloves/affordable");
  EXPECT_EQ(look(3), "Gloves/unaffordable");
}

TEST_F(ShopTest, BuyingWithExactlyEnoughChoosesTheGloveAndWritesEveryPreference) {
  openShop(450);
  EXPECT_EQ(look(3), "Gloves/affordable");  // credits equal to the price
  EXPECT_FALSE(padlocked(3));
  EXPECT_EQ(look(4), "Gloves/unaffordable");
  tapGlove(3);
  EXPECT_TRUE(log.contains("Rukavica je zakljucana"));
  EXPECT_TRUE(log.contains("Ima dovoljno kredita"));
  EXPECT_EQ(manager().myCoins, 0);
  EXPECT_EQ(manager().myGloveIndex, 3);
  // The fourth character belongs to glove 3 and turns from 0 to 1; the first stays 1 for the glove
  // owned from the start.
  EXPECT_EQ(manager().glovesStatus, "10010000000000000000");
  Preferences& prefs = AppEnv::prefs();
  EXPECT_EQ(prefs.getInt("myCoins", -1), 0);
  EXPECT_EQ(prefs.getInt("myGloveIndexSaved", -1), 3);
  EXPECT_EQ(prefs.getString("glovesStatusGkpW", ""), "10010000000000000000");
  EXPECT_FALSE(prefs.dirty());  // flushed at once
  EXPECT_EQ(headline(), "YOUR CREDITS: 0");
  EXPECT_EQ(look(3), "Gloves/3");
  EXPECT_EQ(price(3), "");
  EXPECT_TRUE(highlighted(3));
  EXPECT_EQ(highlights(), 1);
  EXPECT_EQ(look(1), "Gloves/unaffordable");  // the credits are spent

  // Owned gloves are chosen again for nothing, and the choice survives a restart.
  tapGlove(0);
  EXPECT_EQ(manager().myGloveIndex, 0);
  EXPECT_TRUE(highlighted(0));
  EXPECT_FALSE(highlighted(3));
  tapGlove(3);
  // Starts again from the stored preferences, so the values below have been through the file.
  boot();
  EXPECT_EQ(manager().myGloveIndex, 3);
  EXPECT_EQ(manager().glovesStatus, "10010000000000000000");
  EXPECT_EQ(manager().myCoins, 0);
}

TEST_F(ShopTest, NotEnoughCreditsFlashesTheHeadlineForTwoSecondsOfRealTime) {
  // One credit short of glove 1, which costs 150.
  openShop(149);
  // The offer appears after the ad request has been answered; without it on screen, its blinking
  // could not be observed.
  loop->runFrames(AdService::kAnswerFrames + 1);
  ASSERT_TRUE(shown("RewardAdButton"));
  tapGlove(1);
  EXPECT_TRUE(log.contains("nema dovoljno kredita"));
  EXPECT_EQ(headline(), "NOT ENOUGH CREDITS");
  EXPECT_EQ(manager().myCoins, 149);
  // The refused purchase must leave the button, the coins and the ownership string as they were.
  EXPECT_EQ(glove(1).unlockStatus, 0);
  EXPECT_EQ(manager().glovesStatus, "10000000000000000000");
  EXPECT_TRUE(highlighted(0));
  world().time().timeScale = 0.0f;  // the restore does not wait for the game's clock
  bool headlineBlinked = false, offerBlinked = false;
  // The condition always returns false, so the loop runs to its limit of 60 frames while the
  // callback notes whether either label was ever off.
  loop->runUntil(
      [&] {
        headlineBlinked |= !shop().topText->enabled();
        offerBlinked |= !shop().rewardAdButtonText->enabled();
        return false;
      },
      60);
  EXPECT_TRUE(headlineBlinked);
  EXPECT_TRUE(offerBlinked);
  EXPECT_TRUE(shop().topText->enabled());
  // With the second already spent, this check falls at about 1.8 seconds and the next at about
  // 2.1, on either side of the two-second restore.
  loop->simulate(0.8);
  EXPECT_EQ(headline(), "NOT ENOUGH CREDITS");
  loop->simulate(0.3);
  EXPECT_EQ(headline(), "YOUR CREDITS: 149");
}

TEST_F(ShopTest, ClosingTheShopMidFlashLeavesTheHeadlineShownNextTime) {
  openShop();
  tapGlove(5);
  loop->runFrames(3);
  ASSERT_TRUE(tapUi("PauseButton"));  // closes the shop while the flash has the label off
  ASSERT_TRUE(tapUi("ShopButton"));
  // The flash was cut off before it could switch the labels back on, so opening the shop has to do
  // it.
  EXPECT_TRUE(shop().topText->enabled());
  EXPECT_TRUE(shop().rewardAdButtonText->enabled());
  EXPECT_EQ(headline(), "YOUR CREDITS: 0");
}

TEST_F(ShopTest, DamagedOwnershipKeepsWhatItCanRead) {
  struct Case {
    const char* stored;
    int glove;
    bool buys;
  } cases[] = {
      {"12000000000000000000", 1, false},  // an unknown digit: shown, but neither bought nor chosen
      {"1x000000000000000000", 1, false},
      {"10", 5, true},  // too short: the gloves past its end can still be bought
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    storePrefs([&](Preferences& p) {
      // Drops the glove and coins saved by the previous case; openShop then adds the coins without
      // touching the damaged string.
      p.deleteAll();
      p.setString("glovesStatusGkpW", c.stored);
    });
    openShop(5000);
    EXPECT_TRUE(log.contains(
        std::string("Stored glove ownership \"") + c.stored +
        "\" is damaged; gloves past its end can be bought, unreadable ones are kept as they are."));
    EXPECT_EQ(price(c.glove), formatGlovePrice(150 * c.glove));
    tapGlove(c.glove);
    EXPECT_EQ(manager().myGloveIndex == c.glove, c.buys);
    // Glove 5 costs 750, which leaves 4250. The unreadable gloves must cost nothing, although the
    // credits would cover them.
    EXPECT_EQ(manager().myCoins, c.buys ? 5000 - 150 * c.glove : 5000);
    if (c.buys) {
      // The short string "10" is filled with zeros up to glove 5, whose 1 becomes the last
      // character. It is not extended to all 20 gloves.
      EXPECT_EQ(manager().glovesStatus, "100001");
    }
  }
}

TEST_F(ShopTest, ResetKeepsOnlyTheFirstGlove) {
  boot();
  manager().ResetData();  // before the shop was ever shown: nothing to reset yet
  loop->runFrames(1);
  // The buttons are built when the shop is first shown, so a reset before that has to cope with an
  // empty array.
  EXPECT_TRUE(shop().gloveSelectButtonsArr.empty());

  // Gloves 2 and 4 cost 300 + 600 = 900, so 1000 credits cover both.
  openShop(1000);
  tapGlove(2);
  tapGlove(4);
  ASSERT_EQ(manager().glovesStatus, "10101000000000000000");
  ASSERT_TRUE(tapUi("PauseButton"));
  manager().ResetData();
  // The reset loads the main menu again, which takes one frame to load and one to start.
  loop->runFrames(2);
  EXPECT_EQ(scene(), "Main Menu");
  // The shop is closed at this point, so the reset has to reach the existing buttons without
  // waiting for the next showing.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(glove(i).unlockStatus, i == 0 ? 1 : 0) << i;
  EXPECT_EQ(manager().myCoins, 0);
  EXPECT_EQ(manager().myGloveIndex, 0);
  EXPECT_EQ(manager().glovesStatus, "10000000000000000000");
  // The reloaded menu flies in afresh and hides its buttons until it arrives.
  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("ShopButton"));
  EXPECT_EQ(look(2), "Gloves/unaffordable");
  EXPECT_EQ(price(2), "300");
  EXPECT_TRUE(highlighted(0));
  EXPECT_EQ(highlights(), 1);
}

TEST_F(ShopTest, GridFollowsTheOrientationWhileTheShopIsOpen) {
  struct Form {
    int width, height, columns, rows;
    float top, offer;
    int tapped;
  } forms[] = {{720, 1280, 4, 5, 0.4f, -0.4f, 19}, {1280, 720, 5, 4, 0.44f, -0.43f, 7}};
  // More than enough for gloves 19 and 7, at 2850 and 1050, so a failed purchase cannot be
  // mistaken for a tap on the wrong glove.
  openShop(100000);
  for (const Form& f : forms) {
    SCOPED_TRACE(f.columns);
    loop->setScreen(f.width, f.height);
    // The change of orientation is picked up a moment later, not in the call that turns the
    // screen.
    loop->simulate(0.25);
    ShopPanel& s = shop();
    EXPECT_EQ(s.orientation, f.width > f.height ? "Landscape" : "Portrait");
    EXPECT_EQ(s.numOfColumns, f.columns);
    EXPECT_EQ(s.numOfRows, f.rows);
    const glm::vec2 area = s.canvas->getComponent<RectTransform>()->size();
    // The expected positions use the shop's own proportions: the grid starts at 0.37 of the
    // height, and rows are a gap plus 0.8 of a button height apart.
    ButtonGridParams params{
        20, f.columns, area, s.gloveSelectButton->getComponent<RectTransform>()->size(), 0.37f, 0.8f};
    const ButtonGridLayout grid = layoutButtonGrid(params);
    for (int i : {0, 7, 19}) {
      const glm::vec2 at = glove(i).getComponent<RectTransform>()->anchoredPosition();
      EXPECT_NEAR(at.x, grid.centres[static_cast<size_t>(i)].x, 1e-3f) << i;
      EXPECT_NEAR(at.y, grid.centres[static_cast<size_t>(i)].y, 1e-3f) << i;
    }
    EXPECT_NEAR(s.topText->transform().localPosition.get().y, f.top * area.y, 1e-3f);
    EXPECT_NEAR(s.rewardAdButton->transform().localPosition.get().y, f.offer * area.y, 1e-3f);
    EXPECT_NEAR(s.topText->getComponent<RectTransform>()->width(), 0.7f * area.x, 1e-3f);
    // Drawn larger in portrait, the panel still covers the screen exactly.
    const Rect onScreen = s.canvas->getComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(onScreen.min.x, 0.0f, 0.5f);
    EXPECT_NEAR(onScreen.min.y, 0.0f, 0.5f);
    EXPECT_NEAR(onScreen.width(), static_cast<float>(f.width), 0.5f);
    EXPECT_NEAR(onScreen.height(), static_cast<float>(f.height), 0.5f);
    // A tap lands on the glove drawn there, not on a neighbour whose rectangle overlaps it.
    tapGlove(f.tapped);
    // Buying also chooses the glove, so the chosen index tells which button received the tap.
    EXPECT_EQ(manager().myGloveIndex, f.tapped);
  }
}

TEST_F(ShopTest, RewardedAdPaysCreditsInTheMainMenuOnly) {
  openShop(100);
  AudioSource& music = *manager().soundtrack;
  EXPECT_TRUE(log.contains("Ad request: npa=1"));  // no consent stored
  EXPECT_FALSE(shown("RewardAdButton"));
  loop->runFrames(AdService::kAnswerFrames + 1);
  EXPECT_TRUE(log.contains("Rewarded ad preload status: 1"));
  ASSERT_TRUE(shown("RewardAdButton"));
  EXPECT_EQ(shop().rewardAdButtonText->text, "WATCH AN AD: +100 CREDITS");

  ASSERT_TRUE(tapUi("RewardAdButton"));
  EXPECT_TRUE(log.contains("Play Reward Ad"));
  EXPECT_EQ(manager().interOrRewarded, "rewarded");
  EXPECT_EQ(overlay().alpha, 0.0f);
  EXPECT_FALSE(overlay().interactable);
  EXPECT_TRUE(music.isPaused());
  // The ad's full length and a little more, so that it can be closed with the reward earned.
  loop->simulate(AdService::kHouseAdSeconds + 0.1);
  ASSERT_TRUE(tapUi("CloseAdButton"));
  loop->runFrames(1);
  EXPECT_TRUE(log.contains("Reward the player with credits"));
  // The 100 credits from the start and the 100 promised on the button.
  EXPECT_EQ(manager().myCoins, 200);
  EXPECT_EQ(AppEnv::prefs().getInt("myCoins", 0), 200);
  EXPECT_FALSE(AppEnv::prefs().dirty());
  EXPECT_EQ(headline(), "YOUR CREDITS: 200");
  EXPECT_EQ(look(1), "Gloves/affordable");  // the padlocks follow the new credits
  EXPECT_FALSE(padlocked(1));
  EXPECT_EQ(overlay().alpha, 1.0f);
  EXPECT_TRUE(overlay().interactable);
  EXPECT_TRUE(music.isPlaying());  // the ad paused it; the close brings it back
  EXPECT_FALSE(music.mute);
  EXPECT_FALSE(shown("RewardAdButton"));  // hidden until the next ad has loaded
  loop->runFrames(AdService::kAnswerFrames + 1);
  EXPECT_TRUE(shown("RewardAdButton"));

  // Consent given: the default request; elsewhere than the main menu: no request at all.
  ASSERT_TRUE(tapUi("PauseButton"));
  // Changed while the shop is closed, because the request is made when the panel is shown and
  // reads the consent then.
  AppEnv::prefs().setInt("GDPR_Ads", 2);
  ASSERT_TRUE(tapUi("ShopButton"));
  EXPECT_TRUE(log.contains("Ad request: default"));
  ASSERT_TRUE(tapUi("PauseButton"));
  ASSERT_TRUE(tapUi("PlayButton"));
  ASSERT_EQ(scene(), "Team Selection");
  // Both kinds of request are added up, so a new one of either kind would be noticed.
  const int requests = log.count("Ad request: default") + log.count("Ad request: npa=1");
  // Opened through the manager instead of the main menu's button, since another scene is active
  // now.
  manager().shopPanel->setActive(true);
  loop->runFrames(AdService::kAnswerFrames + 1);
  EXPECT_EQ(log.count("Ad request: default") + log.count("Ad request: npa=1"), requests);
  tapGlove(1);
  // The 200 credits cover the 150 for glove 1.
  EXPECT_EQ(manager().myGloveIndex, 1);  // buying works everywhere
}

TEST_F(ShopTest, AnAdThatFailsOrNeverLoadsOffersNothingAndLeavesNoWayStuck) {
  for (const char* mode : {"fail", "none"}) {
    SCOPED_TRACE(mode);
    // The log covers both modes, so the failures of the first must not count for the second.
    const int failed = log.count("Reward Ad failed?");
    AppOptions options;
    options.ads = mode;
    openShop(0, options);
    loop->runFrames(AdService::kAnswerFrames + 1);
    EXPECT_FALSE(shown("RewardAdButton"));
    // A failed load is reported, whereas the mode without ads says nothing at all.
    EXPECT_EQ(log.count("Reward Ad failed?") > failed, std::string(mode) == "fail");
    // Reached anyway (a binding, a stale button): the overlay and the sound come back at once.
    shop().PlayRewardAd();
    loop->runFrames(1);
    EXPECT_EQ(overlay().alpha, 1.0f);
    EXPECT_TRUE(manager().soundtrack->isPlaying());
    EXPECT_EQ(manager().myCoins, 0);
  }
  // The mode belongs to the service as a whole, not to this test's game, so it would otherwise
  // carry over to tests that run later.
  AdService::setMode(AdMode::House);
}

}  // namespace
}  // namespace sh
