/*
 * Covers the screens on either side of a match, the intro and the result, inside a booted game.
 * The fixture writes cup, round and score into the manager and then loads the scene, in that order
 * because the screen reads them as it starts. No match is played. The replay tests go on from a
 * lost result through the rewarded ad and back to the intro, and check that the overlay, sound,
 * round and opponent come back.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/menus/match_intro.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

class MatchIntroTest : public test::GameTest {
 protected:
  // A cup drawn for team 2, at round `level`.
  void inCup(int level) {
    manager().myTeamIndex = 2;
    manager().initiateCup();
    // Set after the draw, so nothing initiateCup does to the round can override the level asked
    // for.
    manager().gameLevel = level;
  }
  void enter(const char* name) {
    world().loadScene(name);
    loop->runFrames(2);
  }
  void finishMatch(int ours, int theirs, int level) {
    inCup(level);
    // A count other than zero, so the replay test can see it go back to 0.
    manager().shotNum = 10;
    manager().ourGoals = ours;
    manager().opponentGoals = theirs;
    enter("Match Result");
  }
  std::string text(const char* name) { return world().find(name)->getComponent<Text>()->text; }
  Toggle& toggle(const char* name) { return *world().find(name)->getComponent<Toggle>(); }
  // Found through the screen: the option is hidden, and find() sees active objects only.
  Toggle& tutorialToggle() { return *world().find("MatchIntro")->getComponent<MatchIntro>()->m_Toggle; }
  std::string teamName(int index) {
    std::string s = manager().teamsArr[static_cast<size_t>(index)][0];
    // The screens show names in capitals. The cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  int fireworks() {
    int n = 0;
    for (ParticleSystem* p : world().findObjectsOfType<ParticleSystem>())
      if (p->gameObject().name == "Fireworks") ++n;
    return n;
  }
  CanvasGroup& overlay() { return *manager().getComponent<CanvasGroup>(); }
  // Returns how far entries 0, 1, 4 and 5 have moved since the snapshot: cups won, matches played,
  // won and lost. Differences are used because statistics saved by an earlier case are loaded
  // again at the next boot.
  std::vector<int32_t> counted(const std::vector<int32_t>& before) {
    std::vector<int32_t> d;
    for (size_t i : {0u, 1u, 4u, 5u}) d.push_back(manager().playStats[i] - before[i]);
    return d;
  }
};

TEST_F(MatchIntroTest, IntroShowsTheDrawnOpponentAndTheRound) {
  const char* rounds[] = {"1st Round", "1/8 fin", "1/4 fin", "1/2 fin", "Final match"};
  boot();
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    inCup(level);
    // An impossible index, so the comparison below can succeed only if entering the screen sets
    // the opponent from the draw.
    manager().opponentTeamIndex = -7;
    // Alternates between rounds, so the toggle is seen in both positions.
    manager().hideShotIndicator = level % 2 == 1;
    enter("Match Intro");
    const int opponent = manager().finalOpponentsIndexes[static_cast<size_t>(level)];
    EXPECT_EQ(manager().opponentTeamIndex, opponent);
    EXPECT_EQ(text("LevelName"), rounds[level]);
    EXPECT_EQ(text("MatchResult"), ":");
    EXPECT_EQ(text("Team1Name"), "KESTREL PARK");
    EXPECT_EQ(text("Team2Name"), teamName(opponent));
    EXPECT_EQ(world().find("Team1Flag")->getComponent<RawImage>()->texture,
              Resources::load<Texture>("Flags/2"));
    EXPECT_EQ(world().find("Team2Flag")->getComponent<RawImage>()->texture,
              Resources::load<Texture>("Flags/" + std::to_string(opponent)));
    EXPECT_FALSE(shown("ShowTutorialToggle"));
    EXPECT_EQ(toggle("ShotIndicatorToggle").isOn(), manager().hideShotIndicator);
    EXPECT_FALSE(shown("MatchReplayOffer"));
  }
}

TEST_F(MatchIntroTest, ResultCountsTheMatchOnceAndSavesIt) {
  struct Case {
    int ours, theirs, level;
    const char* comment;
    std::vector<int32_t> counted;  // cups won, played, won, lost
    bool fireworks;
  } cases[] = {
      {5, 4, 4, "YOU WON THE CUP!!!", {1, 1, 1, 0}, true},
      {3, 4, 4, "YOU LOST...", {0, 1, 0, 1}, false},
      {4, 3, 1, "YOU WON!!", {0, 1, 1, 0}, false},
      {3, 3, 2, "YOU WON!!", {0, 1, 1, 0}, false},  // a level score is not a loss
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    boot();
    std::vector<int32_t> before = manager().playStats;
    // The log runs on through all four cases, so saves are counted from here.
    const int saves = log.count("Game data saved!");
    finishMatch(c.ours, c.theirs, c.level);
    EXPECT_EQ(text("ResultComment"), c.comment);
    EXPECT_EQ(text("MatchResult"), std::to_string(c.ours) + ":" + std::to_string(c.theirs));
    EXPECT_EQ(text("LevelName"), c.level == 4 ? "Final match" : c.level == 1 ? "1/8 fin" : "1/4 fin");
    EXPECT_EQ(shown("MatchReplayOffer"), c.ours < c.theirs);
    EXPECT_EQ(fireworks(), c.fireworks ? 1 : 0);
    // A first burst is there on entry and another follows about every 1.5 seconds. The extra 0.05
    // puts the check just after the second burst, and the next 1.5 seconds reach just past the
    // third.
    loop->simulate(1.55);
    EXPECT_EQ(fireworks(), c.fireworks ? 2 : 0);
    loop->simulate(1.5);
    EXPECT_EQ(fireworks(), c.fireworks ? 3 : 0);
    for (ParticleSystem* p : world().findObjectsOfType<ParticleSystem>()) {
      const glm::vec3 at = p->transform().position();
      EXPECT_EQ(at.z, 25.0f);
      // Both coordinates are whole numbers from -35 to 34, as an integer draw that leaves out its
      // upper end of 35 would give.
      for (float v : {at.x, at.y}) {
        EXPECT_EQ(v, std::floor(v));
        EXPECT_TRUE(v >= -35.0f && v <= 34.0f) << v;
      }
    }
    EXPECT_EQ(counted(before), c.counted);
    // Exactly one save, although the screen has been running for about three seconds by now.
    EXPECT_EQ(log.count("Game data saved!") - saves, 1);

    std::vector<int32_t> after = manager().playStats;
    boot();  // the statistics file holds what the screen counted
    EXPECT_EQ(manager().playStats, after);
  }
}

TEST_F(MatchIntroTest, NewlyUnlockedTeamsAreAnnouncedAfterThreeSeconds) {
  struct Case {
    int played, ours, theirs;
    const char* first;
    const char* notice;
  } cases[] = {
      {0, 1, 2, "YOU LOST...", "New team unlocked!"},  // one match played opens one team
      {2, 2, 1, "YOU WON!!", "New teams unlocked!"},   // three played and the first win open two
      {3, 1, 2, "YOU LOST...", "YOU LOST..."},         // nothing due at four played
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    boot();
    // Clears what the previous case saved, so that the unlock conditions start from known counts.
    manager().playStats.assign(10, 0);
    manager().playStats[1] = c.played;
    manager().checkUnlockedTeams();  // what is already due before the match
    finishMatch(c.ours, c.theirs, 0);
    // Entering the scene has already used two frames, so this check falls at about 2.93 seconds
    // and the next at about 3.13, on either side of the three-second mark.
    loop->simulate(2.9);
    EXPECT_EQ(text("ResultComment"), c.first);
    loop->simulate(0.2);
    EXPECT_EQ(text("ResultComment"), c.notice);
  }
}

TEST_F(MatchIntroTest, OptionTogglesKeepTheirSettings) {
  boot();
  AppEnv::prefs().setInt("tutorialShown", 1);
  manager().hideShotIndicator = false;
  inCup(0);
  enter("Match Intro");
  // The toggle shows the opposite of the stored value: a tutorial marked as shown leaves it off.
  EXPECT_FALSE(tutorialToggle().isOn());  // the tutorial was seen already
  EXPECT_TRUE(manager().tutorialShown);
  tutorialToggle().click();
  EXPECT_FALSE(manager().tutorialShown);
  EXPECT_EQ(AppEnv::prefs().getInt("tutorialShown", 0), 1);  // the record only, not the store

  Text& caption =
      *world().find("ShotIndicatorToggle")->transform().find("Label")->gameObject().getComponent<Text>();
  EXPECT_EQ(caption.text, "HARD MODE: OFF (TARGET VISIBLE)");
  ASSERT_TRUE(tapUi("ShotIndicatorToggle"));
  EXPECT_TRUE(manager().hideShotIndicator);
  // Unlike the tutorial toggle, this one is written to the store as well. The fallback is the
  // opposite of the expected value, so a missing key fails.
  EXPECT_EQ(AppEnv::prefs().getInt("hideShotIndicator", 0), 1);
  EXPECT_TRUE(log.contains("Novi status indikatora shuta: 1"));
  EXPECT_EQ(caption.text, "HARD MODE: ON (DOUBLE CREDITS!)");

  boot();  // the next visit starts from the stored setting
  inCup(1);
  enter("Match Intro");
  EXPECT_TRUE(manager().hideShotIndicator);
  EXPECT_TRUE(toggle("ShotIndicatorToggle").isOn());
  ASSERT_TRUE(tapUi("ShotIndicatorToggle"));
  EXPECT_FALSE(manager().hideShotIndicator);
  EXPECT_EQ(AppEnv::prefs().getInt("hideShotIndicator", 1), 0);
}

TEST_F(MatchIntroTest, WatchingTheRewardedAdReplaysTheLostMatch) {
  boot();
  finishMatch(3, 4, 2);
  // Both values are taken before the ad, since the reward loads another scene and the replay must
  // not change either.
  const int opponent = manager().opponentTeamIndex;
  const int played = manager().playStats[1];
  EXPECT_TRUE(log.contains("Ad request: npa=1"));  // no consent stored: non-personalised
  // Gives the ad request time to be answered, so that an ad is ready when the offer is tapped.
  loop->runFrames(5);
  ASSERT_TRUE(shown("MatchReplayOffer"));

  ASSERT_TRUE(tapUi("MatchReplayOffer"));
  EXPECT_EQ(manager().interOrRewarded, "rewarded");
  // The game's own interface is hidden and takes no input while the ad is up; both must be undone
  // when it closes.
  EXPECT_EQ(overlay().alpha, 0.0f);
  EXPECT_FALSE(overlay().interactable);
  EXPECT_TRUE(manager().soundtrack->mute);
  loop->simulate(3.2);
  ASSERT_TRUE(tapUi("CloseAdButton"));
  // The scene change happens at the end of the first frame, and the intro starts in the second.
  loop->runFrames(2);

  ASSERT_EQ(scene(), "Match Intro");
  EXPECT_EQ(overlay().alpha, 1.0f);
  EXPECT_TRUE(overlay().interactable);
  EXPECT_FALSE(manager().soundtrack->mute);
  EXPECT_EQ(manager().gameLevel, 2);
  EXPECT_EQ(manager().opponentTeamIndex, opponent);
  EXPECT_EQ(text("LevelName"), "1/4 fin");
  EXPECT_EQ(text("Team2Name"), teamName(opponent));
  EXPECT_EQ(text("MatchResult"), ":");
  // Back from the 10 set by finishMatch, so the replay starts with its first shot.
  EXPECT_EQ(manager().shotNum, 0);
  EXPECT_EQ(manager().playStats[1], played);  // the lost match stays counted
}

// Paused during the ad (Escape), the reward still leads to an intro that runs.
TEST_F(MatchIntroTest, ReplayLoadsTheIntroAtNormalSpeed) {
  boot();
  finishMatch(3, 4, 2);
  loop->runFrames(5);
  ASSERT_TRUE(tapUi("MatchReplayOffer"));
  world().input().keyDown(Key::Escape);
  loop->runFrames(1);
  ASSERT_EQ(world().time().timeScale, 0.0f);
  // The close button becomes usable although the time scale is 0, so the ad's running time does
  // not depend on the game clock.
  loop->simulate(3.2);
  ASSERT_TRUE(tapUi("CloseAdButton"));
  loop->runFrames(2);
  ASSERT_EQ(scene(), "Match Intro");
  EXPECT_EQ(world().time().timeScale, 1.0f);
}

TEST_F(MatchIntroTest, ReplayOfferWithoutAnAd) {
  AppOptions failing;
  failing.ads = "fail";
  boot(failing);
  AppEnv::prefs().setInt("GDPR_Ads", 2);
  finishMatch(0, 1, 0);
  EXPECT_TRUE(log.contains("Ad request: default"));  // consent given: the unit's own request
  EXPECT_TRUE(shown("MatchReplayOffer"));            // offered before the load answers
  ASSERT_TRUE(tapUi("MatchReplayOffer"));            // nothing to show: the overlay comes straight back
  EXPECT_EQ(overlay().alpha, 1.0f);
  EXPECT_TRUE(overlay().interactable);
  EXPECT_FALSE(manager().soundtrack->mute);
  // The failed load is answered a few frames after the request, and that answer withdraws the
  // offer.
  loop->runFrames(5);
  EXPECT_TRUE(log.contains("Match Result: Rewarded Ad failed"));
  EXPECT_FALSE(shown("MatchReplayOffer"));
  // No ad was watched, so no replay is granted and the result stays on screen.
  EXPECT_EQ(scene(), "Match Result");
}

}  // namespace
}  // namespace sh
