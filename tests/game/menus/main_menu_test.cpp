/*
 * Checks what the main menu does with the player's statistics: it fills the text block, opens
 * earned teams and fits the block's height to the orientation. The tests write the manager's
 * statistics first and then load the scene again, because the menu takes them up when it is
 * entered.
 */
#include "game/menus/main_menu.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

class MainMenuTest : public test::GameTest {
 protected:
  Text& stats() { return *world().find("statsInfoText")->getComponent<Text>(); }
  float statsHeight() { return world().find("statsInfoText")->getComponent<RectTransform>()->height(); }
  void reenter() {
    world().loadScene("Main Menu");
    loop->runFrames(2);  // loaded at the end of the first frame, started in the second
  }
};

TEST_F(MainMenuTest, StatisticsFillTheTemplateOnEveryVisit) {
  boot();
  EXPECT_EQ(stats().text, "Cups won: 0 \n Matches played: 0 \n Shots saved: 0");
  // The text uses entries 0, 1 and 3. The distinct values in between, 9 and 5, would show up if a
  // wrong entry were read.
  manager().playStats = {2, 17, 9, 140, 5, 0, 0, 0, 0, 0};
  reenter();
  EXPECT_EQ(stats().text, "Cups won: 2 \n Matches played: 17 \n Shots saved: 140");
  EXPECT_EQ(world().findObjectOfType<MainMenu>()->statsInfo, stats().text);
}

TEST_F(MainMenuTest, OpensTeamsTheStatisticsHaveEarned) {
  boot();
  manager().playStats[1] = 1;  // Thornbury opens after one match
  reenter();
  EXPECT_EQ(manager().teamsArr[10][2], "Unlocked");
}

TEST_F(MainMenuTest, StatisticsBlockFollowsTheOrientationOnlyWhileTimeRuns) {
  boot();
  EXPECT_EQ(statsHeight(), 120.0f);
  manager().PauseGame();
  loop->setScreen(720, 1280);
  // A whole second passes with the screen already turned, yet the height must stay at its
  // landscape value until the game resumes.
  loop->simulate(1.0);
  EXPECT_EQ(statsHeight(), 120.0f);
  manager().ResumeGame();
  loop->simulate(0.25);
  EXPECT_EQ(statsHeight(), 200.0f);
  loop->setScreen(1280, 720);
  loop->simulate(0.25);
  EXPECT_EQ(statsHeight(), 120.0f);
}

}  // namespace
}  // namespace sh
