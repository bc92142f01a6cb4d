/*
 * Drives the game through its headless loop and checks how its screens, overlay, sound and saved
 * record follow one another. The tests boot the game, act through widget taps, key presses or
 * direct calls on the manager, and then run frames so that scene loads and queued input take
 * effect before anything is checked. State is read back from the manager's record, the
 * preferences, the log and the scene objects. Booting again inside a test stands for a restart, so
 * what was stored is expected to carry over while objects are looked up afresh.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

class FlowTest : public test::GameTest {
 protected:
  // Compares all three buttons at once, so a button that should be hidden fails the check just as
  // a missing one does.
  bool overlay(bool next, bool back, bool shop) {
    return shown("NextButton") == next && shown("BackButton") == back && shown("ShopButton") == shop;
  }
  // The object being active is not enough: its first mesh renderer must be enabled too. Inactive
  // children are searched as well, and a stadium that is gone counts as not shown.
  bool stadiumShown() {
    GameObject* stadium = manager().stadiumMenu.get();
    return stadium && stadium->activeInHierarchy() &&
           stadium->getComponentsInChildren<MeshRenderer>(true).front()->enabled();
  }
  // Enters the result screen without playing a match. The frame lets the load finish, so callers
  // write goals and level into the record only afterwards.
  void enterMatchResult() {
    world().loadScene("Match Result");
    loop->runFrames(1);
  }
};

TEST_F(FlowTest, PlayerWalksEveryScreenThroughTheButtons) {
  boot();
  ASSERT_EQ(scene(), "Main Menu");
  EXPECT_TRUE(overlay(false, false, false));

  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("PlayButton"));
  ASSERT_EQ(scene(), "Team Selection");
  EXPECT_TRUE(overlay(false, true, false));
  manager().myTeamIndex = 2;  // the team grid picks through the record
  manager().NextButtonEnable(true);

  ASSERT_TRUE(tapUi("NextButton"));
  ASSERT_EQ(scene(), "Match Intro");
  EXPECT_TRUE(log.contains("Cup initiation"));
  EXPECT_EQ(manager().finalOpponentsIndexes.size(), 5u);
  EXPECT_TRUE(overlay(true, true, false));
  EXPECT_EQ(manager().ourTeamShooters.size(), 14u);

  ASSERT_TRUE(tapUi("NextButton"));
  ASSERT_EQ(scene(), "Action");
  EXPECT_TRUE(overlay(false, false, false));
  EXPECT_FALSE(stadiumShown());

  manager().NextScene();  // what the end of a match does
  loop->runFrames(1);
  ASSERT_EQ(scene(), "Match Result");
  EXPECT_TRUE(overlay(true, false, false));
  EXPECT_TRUE(stadiumShown());

  // Our goals were set to 0 on entering the intro and nobody has scored since, so this makes the
  // result 0:3.
  manager().opponentGoals = 3;  // a lost match leads home
  ASSERT_TRUE(tapUi("NextButton"));
  EXPECT_EQ(scene(), "Main Menu");
}

// Levels run from 0 to 4, one for each of the five drawn opponents. A win at level 0 therefore
// leads to level 1, while a win at level 4 ends the cup and leaves the level at 4.
TEST_F(FlowTest, NextOnMatchResultDependsOnResultAndRound) {
  struct Case {
    int ours, theirs, level;
    const char* scene;
    int levelAfter;
  } cases[] = {
      {2, 3, 1, "Main Menu", 1},    // lost
      {3, 3, 1, "Match Intro", 2},  // level counts as not lost
      {4, 3, 0, "Match Intro", 1},  // won, next round
      {4, 3, 4, "Main Menu", 4},    // the final is over
  };
  boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    enterMatchResult();
    // Goals and level are all rewritten for each case, because the game is booted once and the
    // previous case may have raised the level.
    manager().ourGoals = c.ours;
    manager().opponentGoals = c.theirs;
    manager().gameLevel = c.level;
    ASSERT_TRUE(tapUi("NextButton"));
    EXPECT_EQ(scene(), c.scene);
    EXPECT_EQ(manager().gameLevel, c.levelAfter);
  }
}

TEST_F(FlowTest, SceneEntriesResetTheirPartOfTheRecord) {
  boot();
  world().loadScene("Match Intro");
  loop->runFrames(1);
  // Written after the intro has loaded, since its entry clears the match counters. The values are
  // nonzero so that the zeros below can only come from a reset.
  manager().gameLevel = 3;
  manager().opponentTeamIndex = 9;
  manager().shotNum = 7;
  manager().ourGoals = 2;
  manager().consecutiveSaves = 2;
  ASSERT_TRUE(tapUi("BackButton"));  // back from the intro restarts the cup
  ASSERT_EQ(scene(), "Team Selection");
  EXPECT_EQ(manager().gameLevel, 0);
  EXPECT_EQ(manager().opponentTeamIndex, 0);
  world().loadScene("Match Intro");
  loop->runFrames(1);
  EXPECT_EQ(manager().shotNum, 0);
  EXPECT_EQ(manager().ourGoals, 0);
  EXPECT_EQ(manager().consecutiveSaves, 0);
}

// The panels differ in what they touch: the options stop time and hide the screen, the shop hides
// the screen but lets time run, and the slides stop time but leave the screen visible. Closing has
// to undo exactly what was changed.
TEST_F(FlowTest, PauseButtonOpensOptionsAndClosesWhateverIsOpen) {
  boot();
  auto sprite = [&] { return manager().pauseButton->getComponent<Image>()->sprite->name; };
  CanvasGroup* screen = world().find("MainMenuCanvas")->getComponent<CanvasGroup>();

  ASSERT_TRUE(tapUi("PauseButton"));
  EXPECT_EQ(world().time().timeScale, 0.0f);
  EXPECT_TRUE(shown("OptionsMenu"));
  EXPECT_EQ(screen->alpha, 0.0f);
  EXPECT_FALSE(screen->interactable);
  EXPECT_EQ(sprite(), "UI/Buttons/close_button");

  ASSERT_TRUE(tapUi("PauseButton"));
  EXPECT_EQ(world().time().timeScale, 1.0f);
  EXPECT_FALSE(shown("OptionsMenu"));
  EXPECT_EQ(screen->alpha, 1.0f);
  EXPECT_EQ(sprite(), "UI/Buttons/cog_button_2");

  world().input().keyDown(Key::Escape);  // Escape is the pause button on desktops
  loop->runFrames(1);
  EXPECT_TRUE(shown("OptionsMenu"));
  world().input().keyDown(Key::Escape);
  loop->runFrames(1);
  EXPECT_FALSE(shown("OptionsMenu"));

  // The main menu starts with the shop button hidden, so it must be switched on before it can be
  // tapped.
  manager().ActivateShopButton(true);
  ASSERT_TRUE(tapUi("ShopButton"));
  EXPECT_TRUE(shown("ShopPanel"));
  EXPECT_EQ(world().time().timeScale, 1.0f);
  EXPECT_EQ(screen->alpha, 0.0f);
  EXPECT_EQ(sprite(), "UI/Buttons/close_button");
  ASSERT_TRUE(tapUi("PauseButton"));  // closes the shop, does not open the options
  EXPECT_FALSE(shown("ShopPanel"));
  EXPECT_FALSE(shown("OptionsMenu"));
  EXPECT_EQ(screen->alpha, 1.0f);

  manager().showHowToPlay();
  EXPECT_EQ(world().time().timeScale, 0.0f);
  EXPECT_TRUE(shown("HowToPlayPanel"));
  EXPECT_EQ(screen->alpha, 1.0f);  // the screen stays visible behind the slides
  ASSERT_TRUE(tapUi("PauseButton"));
  EXPECT_FALSE(shown("HowToPlayPanel"));
  EXPECT_EQ(world().time().timeScale, 1.0f);
}

TEST_F(FlowTest, SoundSwitchMutesEverythingAndSurvivesARestart) {
  boot();
  AudioSource& music = *manager().soundtrack;
  EXPECT_TRUE(music.isPlaying());
  ASSERT_TRUE(tapUi("PauseButton"));
  ASSERT_TRUE(tapUi("SoundButton"));
  EXPECT_FALSE(manager().soundStatus);
  EXPECT_EQ(manager().soundStatusText->text, "SOUND: OFF");
  EXPECT_TRUE(music.mute);
  ASSERT_TRUE(tapUi("PauseButton"));

  // This source is created after the switch was turned off and never sets mute itself, which shows
  // that the setting also reaches objects of scenes loaded later.
  world().registerScene("Noisy", [](World& w) { w.createObject("Speaker").addComponent<AudioSource>(); });
  world().loadScene("Noisy");
  loop->runFrames(1);
  EXPECT_TRUE(world().find("Speaker")->getComponent<AudioSource>()->mute);
  EXPECT_TRUE(music.isPlaying());  // a load does not restart the music

  boot();
  EXPECT_FALSE(manager().soundStatus);
  // Read through the manager again, because `music` refers to the soundtrack from before the
  // restart.
  EXPECT_TRUE(manager().soundtrack->mute);
}

TEST_F(FlowTest, LostFocusInTheMenusSilencesTheMusicAndPausesNothingElse) {
  boot();
  AudioSystem& audio = *world().system<AudioSystem>();
  // The cast to a reference throws if another backend is in use, so the test cannot go on with a
  // voice it is unable to inspect.
  auto& speaker = dynamic_cast<NullAudioBackend&>(audio.backend());
  AudioSource& music = *manager().soundtrack;
  ASSERT_TRUE(music.isPlaying());

  world().queueFocus(false);
  loop->runFrames(30);
  EXPECT_TRUE(speaker.voice(audio.voiceOf(music))->paused);
  EXPECT_EQ(speaker.voice(audio.voiceOf(music))->volume, 0.0f);
  EXPECT_EQ(world().time().timeScale, 1.0f) << "the menus go on";
  EXPECT_FALSE(shown("OptionsMenu"));

  world().queueFocus(true);
  loop->runFrames(1);
  EXPECT_FALSE(speaker.voice(audio.voiceOf(music))->paused);
  EXPECT_GT(speaker.voice(audio.voiceOf(music))->volume, 0.0f);
  // These are static and outlive the test's world, so they are put back for the tests that run
  // afterwards.
  AudioListener::pause = false;
  AudioListener::volume = 1.0f;
}

TEST_F(FlowTest, EveryTapClicksOnEveryScreenAndTheSwitchSilencesTheClick) {
  boot();
  AudioSource& click = *world().find("ClickSound")->getComponent<AudioSource>();
  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("PlayButton"));
  EXPECT_TRUE(click.isPlaying());
  EXPECT_FALSE(click.mute);
  manager().backToMenu();  // the main menu brings a copy of the overlay, which goes again
  loop->runFrames(10);
  // The earlier click must have ended, otherwise the next check could pass on its remaining sound.
  // `click` stays usable because the first overlay survives the return to the menu.
  ASSERT_FALSE(click.isPlaying());
  ASSERT_TRUE(tapUi("PauseButton"));
  EXPECT_TRUE(click.isPlaying());
  ASSERT_TRUE(tapUi("SoundButton"));
  // Muting silences the source without stopping it, so playing and muted hold together.
  EXPECT_TRUE(click.isPlaying());
  EXPECT_TRUE(click.mute);
}

// A screen that changes under an open panel takes the panel and its pause with it: the next
// screen's buttons are never covered.
TEST_F(FlowTest, PanelsOpenWhenTheScreenChangesCloseWithIt) {
  struct Case {
    const char* panel;
    void (*open)(PauseManagerPersistent&);
  };
  const Case cases[] = {
      {"OptionsMenu", [](PauseManagerPersistent& m) { m.SelectorPause(); }},
      {"RUSureMenu", [](PauseManagerPersistent& m) { OverlayWiring::setShown(m.rUSureMenu, true); }},
      {"GDPRConsentCanvas", [](PauseManagerPersistent& m) { m.showGDPR(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    boot();
    // Opened by direct call, so each panel is tested alone, without the taps that normally lead to
    // it.
    c.open(manager());
    loop->runFrames(1);
    ASSERT_TRUE(shown(c.panel));
    world().loadScene("Team Selection");
    loop->runFrames(2);
    EXPECT_EQ(scene(), "Team Selection");
    EXPECT_FALSE(shown(c.panel));
    EXPECT_EQ(world().time().timeScale, 1.0f);
  }
}

TEST_F(FlowTest, OneStadiumStaysBehindTheMenus) {
  boot();
  GameObject* first = manager().stadiumMenu.get();
  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("PlayButton"));
  manager().backToMenu();  // the main menu brings a copy of the stadium
  loop->runFrames(1);
  ASSERT_EQ(scene(), "Main Menu");
  EXPECT_EQ(log.count("StadiumMenu unisten"), 1);
  ASSERT_EQ(world().findGameObjectsWithTag("stadiumMenu").size(), 1u);
  // Comparing addresses shows that the copy was removed and the original stayed, which the count
  // alone would not tell.
  EXPECT_EQ(world().findGameObjectsWithTag("stadiumMenu").front(), first);
}

TEST_F(FlowTest, PointerOverTheOverlayIsLoggedEveryFrameAndOnLeaving) {
  boot();
  int before = log.count("Mouse is over OptionsPanel big zone.");
  loop->move(screenCentre(*world().find("PauseButton")->getComponent<RectTransform>()));
  loop->runFrames(3);
  // Two of the three frames are enough, which leaves room for one in which the pointer's arrival
  // is not yet logged.
  EXPECT_GE(log.count("Mouse is over OptionsPanel big zone.") - before, 2);
  loop->move({640.0f, 360.0f});
  loop->runFrames(1);
  EXPECT_EQ(log.count("Mouse is no longer on OptionsPanel big zone."), 1);
}

TEST_F(FlowTest, OrientationWatchStandsStillWhilePaused) {
  boot();
  EXPECT_EQ(manager().orientation, "");  // landscape is not recorded
  manager().PauseGame();
  loop->setScreen(720, 1280);
  // A full second in portrait records nothing while paused, yet a quarter of a second is enough
  // after resuming.
  loop->simulate(1.0);
  EXPECT_EQ(manager().orientation, "");
  manager().ResumeGame();
  loop->simulate(0.25);
  EXPECT_EQ(manager().orientation, "Portrait");
}

TEST_F(FlowTest, DataResetWipesProgressWithOrWithoutAStatisticsFile) {
  for (bool withFile : {true, false}) {
    SCOPED_TRACE(withFile ? "with a statistics file" : "without one");
    boot();
    manager().playStats[1] = 50;  // enough matches played to open teams behind them
    manager().checkUnlockedTeams();
    ASSERT_FALSE(manager().newUnlockedTeams.empty());
    int opened = manager().newUnlockedTeams.back();
    manager().myCoins = 300;
    // Coins are set in the preferences as well as in the record, so the zero after the restart
    // shows that the stored value is gone too.
    AppEnv::prefs().setInt("myCoins", 300);
    AppEnv::prefs().setInt("GDPR_Ads", 2);
    if (withFile) manager().SaveGame();
    int errorsBefore = log.errors();
    int completesBefore = log.count("Data reset complete!");

    manager().ResetData();
    EXPECT_EQ(log.count("Data reset complete!") - completesBefore, withFile ? 1 : 0);
    // Without a file the reset logs one error and no completion message, but everything below must
    // be wiped all the same. Differences are used because the log keeps lines from the previous
    // pass.
    EXPECT_EQ(log.errors() - errorsBefore, withFile ? 0 : 1) << log.joined();
    EXPECT_FALSE(std::filesystem::exists(dir.file("MySaveData.dat")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("MySaveData.dat.copy"))) << "a damaged file cannot undo it";
    EXPECT_EQ(manager().playStats, std::vector<int32_t>(10, 0));
    EXPECT_EQ(manager().myCoins, 0);
    EXPECT_FALSE(AppEnv::prefs().hasKey("GDPR_Ads"));
    EXPECT_EQ(manager().teamsArr[static_cast<size_t>(opened)][2], "Locked");
    loop->runFrames(1);
    EXPECT_EQ(scene(), "Main Menu");
    boot();  // nothing comes back after a restart
    EXPECT_EQ(manager().myCoins, 0);
  }
}

}  // namespace
}  // namespace sh
