/*
 * Plays a match to its end and follows the interstitial from request to closing, failure or
 * timeout, then checks how losing focus silences and pauses the game. endMatch() stops as soon as
 * the request is logged, so a test sets the ad mode before it and lets the answer arrive
 * afterwards. The way on is the AfterMatchNextButton, which must stay hidden until the ad is over
 * or has failed. The record keeps its values between matches in one test, so endMatch() sets the
 * score and shot number each time.
 */
#include <gtest/gtest.h>

#include "tests/game/match/director_scene.h"

namespace sh {
namespace {

class InterstitialTest : public test::DirectorTest {
 protected:
  /// Plays a tenth penalty that ends the match (a save at 3-2) up to the ad request.
  void endMatch() {
    PauseManagerPersistent& m = record();
    // Shots count from zero, so 9 is the tenth. Nine earlier results go with it, and a save at 3-2
    // leaves the scores unequal, which ends the match.
    m.shotNum = 9;
    m.ourGoals = 3;
    m.opponentGoals = 2;
    m.shotsList.assign(9, 0);
    enterAction();
    // Taken before the kick, because requests from earlier matches are still in the log.
    const int before = requests();
    kick();
    ASSERT_TRUE(loop.runUntil([&] { return requests() > before; }, 120));
  }
  int requests() {
    int n = 0;
    // Finding the prefix at position 0 means the line starts with it; the true or false result is
    // added as 1 or 0.
    for (const LogLine& line : log.lines()) n += line.text.rfind("Ad request: ", 0) == 0;
    return n;
  }
  CanvasGroup& overlay() { return *record().getComponent<CanvasGroup>(); }
  // An object that does not exist counts as not shown, so the checks also hold before it is
  // created.
  bool shown(const char* name) {
    GameObject* o = world.find(name);
    return o && o->activeInHierarchy();
  }
};

// Runs with sound on and off, because closing the ad must bring back the player's setting and not
// simply unmute. With sound off the crowd plays again but stays muted.
TEST_F(InterstitialTest, AdHidesOverlayAndSoundThenRestoresThemAndOpensTheWayOn) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    record().soundStatus = soundOn;
    endMatch();
    EXPECT_TRUE(log.contains("InterstitialAd awake."));
    EXPECT_FALSE(shown("AdMask"));
    // The service answers after this many frames, and the loaded ad starts at once.
    loop.runFrames(AdService::kAnswerFrames);
    EXPECT_TRUE(log.contains("Interstitial Loaded OK."));
    EXPECT_TRUE(log.contains("Interstitial should start."));
    EXPECT_EQ(overlay().alpha, 0.0f);
    EXPECT_FALSE(overlay().interactable);
    EXPECT_TRUE(sound("Crowd").mute);
    EXPECT_TRUE(sound("Crowd").isPaused());
    EXPECT_TRUE(shown("AdMask"));
    ASSERT_TRUE(shown("HouseAd"));
    EXPECT_FALSE(shown("AfterMatchNextButton"));

    // The extra 0.1 s goes past the ad's running time. That brings up the close button, but the
    // way on waits until it is clicked.
    loop.simulate(AdService::kHouseAdSeconds + 0.1);
    EXPECT_EQ(label("ShotAnnouncement").text, "MATCH IS OVER!");  // the match goes on under the ad
    EXPECT_FALSE(shown("AfterMatchNextButton"));
    ASSERT_TRUE(shown("CloseAdButton"));
    object("CloseAdButton").getComponent<Button>()->click();
    loop.runFrames(1);
    EXPECT_TRUE(log.contains("Interstitial ended or not started at all."));
    EXPECT_EQ(overlay().alpha, 1.0f);
    EXPECT_TRUE(overlay().interactable);
    EXPECT_EQ(sound("Crowd").mute, !soundOn);
    EXPECT_TRUE(sound("Crowd").isPlaying());
    EXPECT_FALSE(shown("AdMask"));
    EXPECT_TRUE(shown("AfterMatchNextButton"));
  }
  object("AfterMatchNextButton").getComponent<Button>()->click();
  loop.runFrames(1);
  EXPECT_EQ(world.activeScene().name, "Match Result");
  // The finished match leaves the number at 9; it becomes 10 on the way to the result.
  EXPECT_EQ(record().shotNum, 10);
}

TEST_F(InterstitialTest, FailedLoadShowsTheNextButtonAndTouchesNothingElse) {
  AdService::setMode(AdMode::Fail);
  endMatch();
  loop.runFrames(AdService::kAnswerFrames);
  EXPECT_TRUE(log.contains("Interstitial Failed To Load."));
  EXPECT_TRUE(shown("AfterMatchNextButton"));
  EXPECT_FALSE(shown("AdMask"));
  EXPECT_EQ(overlay().alpha, 1.0f);
  EXPECT_TRUE(overlay().interactable);
  EXPECT_FALSE(sound("Crowd").mute);
  EXPECT_TRUE(sound("Crowd").isPlaying());
  EXPECT_FALSE(log.contains("Mute All Audio"));
}

// An ad that never answers must not keep the player in the finished match: after five seconds of
// real time (paused or not) the way on opens as after a failed load, and an answer after that is
// ignored.
TEST_F(InterstitialTest, UnansweredLoadCountsAsFailedAfterFiveRealSeconds) {
  AdService::setMode(AdMode::None);
  endMatch();
  // Pausing stops game time, so a timeout counted in game time would never fire here.
  record().PauseGame();
  loop.simulate(InterstitialAd::kLoadTimeoutSeconds - 0.2);
  EXPECT_FALSE(shown("AfterMatchNextButton"));
  EXPECT_FALSE(log.contains("Interstitial Failed To Load."));
  // Together the two waits end 0.1 s after the limit, with the check in between 0.2 s before it.
  loop.simulate(0.3);
  EXPECT_EQ(log.count("Interstitial Failed To Load."), 1);
  EXPECT_TRUE(shown("AfterMatchNextButton"));

  object("InterstitialAd").getComponent<InterstitialAdUnit>()->onAdLoaded.invoke();  // the late answer
  loop.runFrames(AdService::kAnswerFrames);
  EXPECT_FALSE(log.contains("Interstitial Loaded OK."));
  EXPECT_FALSE(shown("HouseAd"));
  EXPECT_EQ(overlay().alpha, 1.0f);
  EXPECT_FALSE(log.contains("Mute All Audio"));
  EXPECT_EQ(log.count("Interstitial Failed To Load."), 1);
}

// Only a stored 2 gives the default request. A missing key, 0 and 1 all ask for non-personalised
// ads.
TEST_F(InterstitialTest, RequestIsNonPersonalisedUnlessConsentWasGiven) {
  AdService::setMode(AdMode::None);
  struct Case {
    int consent;  // -1: never asked
    const char* request;
  };
  for (const Case& c : std::vector<Case>{{-1, "Ad request: npa=1"},
                                         {1, "Ad request: npa=1"},
                                         {0, "Ad request: npa=1"},
                                         {2, "Ad request: default"}}) {
    SCOPED_TRACE(c.consent);
    if (c.consent >= 0)
      AppEnv::prefs().setInt("GDPR_Ads", c.consent);
    else
      AppEnv::prefs().deleteKey("GDPR_Ads");
    // Three cases expect the same text, so each looks for one more line than before.
    const int before = log.count(c.request);
    endMatch();
    EXPECT_EQ(log.count(c.request), before + 1);
  }
}

TEST_F(InterstitialTest, LeavingTheAppDuringAPenaltyPausesTheGame) {
  enterAction();
  // The report is queued and takes effect in the next frame. The log prints the opposite of the
  // focus value: losing it gives True.
  world.queueFocus(false);
  loop.runFrames(1);
  EXPECT_TRUE(log.contains("Focus status changed: True"));
  EXPECT_TRUE(AudioListener::pause);
  EXPECT_EQ(AudioListener::volume, 0.0f);
  EXPECT_TRUE(record().optionsMenu->activeInHierarchy());
  EXPECT_EQ(world.time().timeScale, 0.0f);

  world.queueFocus(true);
  loop.runFrames(1);
  EXPECT_TRUE(log.contains("Focus status changed: False"));
  EXPECT_FALSE(AudioListener::pause);
  EXPECT_EQ(AudioListener::volume, 1.0f);
  EXPECT_TRUE(record().optionsMenu->activeInHierarchy()) << "coming back leaves the panel open";

  // Two reports for one switch away: the panel opens and closes again.
  record().ResumeGame();
  world.queueFocus(false);
  world.queuePause(true);
  loop.runFrames(1);
  // Each report toggles the panel, so the second one closes it and time runs again. The listener
  // is set rather than toggled and stays paused.
  EXPECT_FALSE(record().optionsMenu->activeInHierarchy());
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_TRUE(AudioListener::pause);
}

TEST_F(InterstitialTest, FocusLossOutsideTheMatchOnlySilences) {
  world.loadScene(kMatchResultScene);
  // Carries out the scene change now, so that the new object is created in the result scene.
  world.flushPending();
  world.createObject("ResultAds").addComponent<InterstitialAd>();
  loop.runFrames(1);
  // Uses the pause report instead of focus loss; it must silence in the same way, but outside the
  // match neither open the panel nor stop time.
  world.queuePause(true);
  loop.runFrames(1);
  EXPECT_TRUE(AudioListener::pause);
  EXPECT_EQ(AudioListener::volume, 0.0f);
  EXPECT_FALSE(record().optionsMenu->activeInHierarchy());
  EXPECT_EQ(world.time().timeScale, 1.0f);
  world.queuePause(false);
  loop.runFrames(1);
  EXPECT_FALSE(AudioListener::pause);
  EXPECT_EQ(AudioListener::volume, 1.0f);
}

}  // namespace
}  // namespace sh
