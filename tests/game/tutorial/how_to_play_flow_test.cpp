#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/action_manager.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

// A new player's first match: the how-to-play panel opens at shot 0 and pauses the game.
class HowToPlayFlowTest : public test::GameTest {
 protected:
  void firstShotOfANewPlayer() {
    boot();
    ASSERT_FALSE(manager().tutorialShown);
    manager().myTeamIndex = 2;
    manager().initiateCup();
    world().loadScene("Match Intro");
    loop->runFrames(2);
    ASSERT_TRUE(tapUi("NextButton"));
    loop->runFrames(1);
    ASSERT_EQ(scene(), "Action");
    ASSERT_TRUE(shown("HowToPlayPanel"));
    ASSERT_EQ(world().time().timeScale, 0.0f);
  }
  ActionManager& director() { return *world().find("ActionManager")->getComponent<ActionManager>(); }
  std::string lessonHeadline() {
    GameObject* text = world().find("TutText");
    return text ? text->getComponent<Text>()->text : "";
  }
  std::string pauseSprite() { return manager().pauseButton->getComponent<Image>()->sprite->name; }
};

TEST_F(HowToPlayFlowTest, ThePanelEndsWithTheMatchAndNeverStandsOverTheNextScreens) {
  firstShotOfANewPlayer();
  EXPECT_EQ(lessonHeadline(), "HOW TO SAVE?");

  director().MatchEnded();  // what the match's end-match control does, panel or not
  loop->runFrames(2);
  ASSERT_EQ(scene(), "Match Result");
  EXPECT_FALSE(shown("HowToPlayPanel"));
  EXPECT_EQ(world().time().timeScale, 1.0f);
  EXPECT_EQ(pauseSprite(), "UI/Buttons/cog_button_2");

  manager().opponentGoals = 1;  // lost: next leads home
  ASSERT_TRUE(tapUi("NextButton"));
  loop->runFrames(1);
  ASSERT_EQ(scene(), "Main Menu");
  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("PlayButton"));
  loop->runFrames(1);
  EXPECT_EQ(scene(), "Team Selection");
}

TEST_F(HowToPlayFlowTest, TheNextShotRunsWithoutThePanelAndTeachesSavingAgain) {
  firstShotOfANewPlayer();
  director().nextShot();
  loop->runFrames(2);
  ASSERT_EQ(scene(), "Action");
  ASSERT_EQ(manager().shotNum, 1);
  EXPECT_FALSE(shown("HowToPlayPanel"));
  EXPECT_EQ(world().time().timeScale, 1.0f);
  EXPECT_TRUE(manager().tutorialShown);         // the director marks it seen from shot 1 on ...
  EXPECT_EQ(lessonHeadline(), "HOW TO SAVE?");  // ... after the lesson of shot 1 has started

  director().nextShot();
  loop->runFrames(2);
  EXPECT_FALSE(shown("Tutorial"));  // shot 2: no lesson
}

}  // namespace
}  // namespace sh
