/*
 * Drives the ad units through loading, showing and closing on a simulated loop and compares the
 * order of the events they raise. makeUnit hooks a unit's callbacks to one shared list of words,
 * so a test can check a whole run, such as loaded, reward, closed, in one comparison. The ad mode
 * decides how a load is answered, and answers arrive only as frames run, so the tests advance the
 * loop before they expect one. The panel is looked up in the world by object name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "services/ads/ad_units.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

class AdUnitTest : public test::WorldTest {
 protected:
  // The mode is static and outlives a test. Putting House back here, even after a failed
  // assertion, keeps Fail or None out of later tests that load without setting a mode.
  ~AdUnitTest() override { AdService::setMode(AdMode::House); }

  template <class Unit>
  Unit& makeUnit() {
    Unit& unit = world.createObject("Ads").addComponent<Unit>();
    unit.onAdLoaded.addListener([this] { events.push_back("loaded"); });
    unit.onAdFailedToLoad.addListener([this] { events.push_back("failedToLoad"); });
    unit.onAdClosed.addListener([this] { events.push_back("closed"); });
    unit.onAdFailedToShow.addListener([this] { events.push_back("failedToShow"); });
    // Dropped at compile time for other unit types, which then need no onUserEarnedReward.
    if constexpr (std::is_same_v<Unit, RewardedAdUnit>)
      unit.onUserEarnedReward.addListener([this] { events.push_back("reward"); });
    return unit;
  }
  // Null means not on screen: a hidden object is not found by name either.
  Text* countdown() {
    GameObject* o = world.find("Countdown");
    return o ? o->getComponent<Text>() : nullptr;
  }
  Button* closeButton() {
    GameObject* o = world.find("CloseAdButton");
    return o ? o->getComponent<Button>() : nullptr;
  }

  std::vector<std::string> events;
};

TEST_F(AdUnitTest, LoadIsAnsweredOnTheLoopByMode) {
  struct Case {
    AdMode mode;
    std::vector<std::string> answer;
    bool loaded;
  };
  const std::vector<Case> cases = {
      {AdMode::House, {"loaded"}, true},
      {AdMode::Fail, {"failedToLoad"}, false},
      {AdMode::None, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    events.clear();
    AdService::setMode(c.mode);
    InterstitialAdUnit& unit = makeUnit<InterstitialAdUnit>();
    unit.loadAd(AdRequest().addExtra("npa", "1"));
    EXPECT_TRUE(events.empty()) << "answered inside loadAd";
    loop.runFrames(AdService::kAnswerFrames - 1);
    EXPECT_TRUE(events.empty()) << "answered too early";
    loop.runFrames(1);
    // The extra frames would bring out a second answer, or a late one in mode None.
    loop.runFrames(30);
    EXPECT_EQ(events, c.answer);
    EXPECT_EQ(unit.isLoaded(), c.loaded);
  }
  // One line per case: mode None logs its request too, although no answer follows.
  EXPECT_EQ(log.count("Ad request: npa=1"), 3);
}

TEST_F(AdUnitTest, RequestLogShowsItsExtras) {
  InterstitialAdUnit& unit = makeUnit<InterstitialAdUnit>();
  unit.loadAd();
  // The extras are logged sorted by key, not as added: npa goes in first, yet a comes out first.
  unit.loadAd(AdRequest().addExtra("npa", "1").addExtra("a", "b"));
  EXPECT_TRUE(log.contains("Ad request: default"));
  EXPECT_TRUE(log.contains("Ad request: a=b, npa=1"));
  loop.runFrames(10);
  // The second request replaced the first: one answer.
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(AdUnitTest, ShowWithoutLoadedAdFailsOnTheNextFrame) {
  InterstitialAdUnit& unit = makeUnit<InterstitialAdUnit>();
  unit.show();
  EXPECT_TRUE(events.empty());
  loop.runFrames(1);
  EXPECT_EQ(events, std::vector<std::string>{"failedToShow"});
  EXPECT_EQ(world.find("HouseAd"), nullptr);
}

TEST_F(AdUnitTest, HouseAdCountsDownInRealTimeAndClosesOnlyByItsButton) {
  RewardedAdUnit& unit = makeUnit<RewardedAdUnit>();
  unit.loadAd();
  loop.runFrames(AdService::kAnswerFrames);
  ASSERT_TRUE(unit.isLoaded());
  world.time().timeScale = 0.0f;  // the game is paused under the ad
  unit.show();
  EXPECT_FALSE(unit.isLoaded());
  ASSERT_NE(world.find("HouseAd"), nullptr);
  EXPECT_GE(world.find("HouseAd")->getComponent<Canvas>()->sortingOrder, AdService::kPanelSortingOrder);
  ASSERT_NE(countdown(), nullptr);
  EXPECT_EQ(countdown()->text, "Ad closes in 3");
  EXPECT_EQ(closeButton(), nullptr);  // hidden

  // Counting from 3, 1.2 s leave 1.8, shown rounded up as 2; at 2.2 s the remaining 0.8 shows as
  // 1; at 3.2 s the text has given way to the button.
  loop.simulate(1.2);
  ASSERT_NE(countdown(), nullptr);
  EXPECT_EQ(countdown()->text, "Ad closes in 2");
  loop.simulate(1.0);
  EXPECT_EQ(countdown()->text, "Ad closes in 1");
  loop.simulate(1.0);
  EXPECT_EQ(countdown(), nullptr);
  ASSERT_NE(closeButton(), nullptr);
  loop.simulate(5.0);
  EXPECT_EQ(events, std::vector<std::string>{"loaded"}) << "closed without the button";

  closeButton()->click();
  loop.runFrames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "reward", "closed"}));
  EXPECT_EQ(world.find("HouseAd"), nullptr);
  EXPECT_FALSE(unit.isShowing());
}

TEST_F(AdUnitTest, PanelRemovedBeforeTheEndClosesWithoutReward) {
  RewardedAdUnit& unit = makeUnit<RewardedAdUnit>();
  unit.loadAd();
  loop.runFrames(AdService::kAnswerFrames);
  unit.show();
  loop.simulate(1.0);
  // Goes one second in, with the countdown still running: the unit must notice the loss of its
  // panel and report the close.
  world.destroy(*world.find("HouseAd"));
  loop.runFrames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "closed"}));
}

TEST(AdServiceTest, ModesByName) {
  EXPECT_EQ(AdService::modeNamed("house"), AdMode::House);
  EXPECT_EQ(AdService::modeNamed("fail"), AdMode::Fail);
  EXPECT_EQ(AdService::modeNamed("none"), AdMode::None);
  EXPECT_EQ(AdService::modeNamed("House"), std::nullopt);
}

}  // namespace
}  // namespace sh
