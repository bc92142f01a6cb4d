#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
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

// The lesson card stands beside the goal on a wide screen and under it on a tall one, and its
// headlines fit it in both.
TEST_F(HowToPlayFlowTest, LessonCardKeepsClearOfTheGoalAndHoldsItsHeadlines) {
  firstShotOfANewPlayer();
  Text& headline = *world().find("TutText")->getComponent<Text>();
  const glm::vec2 box = headline.rectTransform()->size();
  const float outer = 3.66f + 0.12f, top = 2.44f + 0.12f;
  for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    loop->setScreen(screen.x, screen.y);
    loop->runFrames(1);
    const Rect card = world().find("Tutorial")->getComponent<RectTransform>()->screenRect();
    glm::vec2 low(1e9f), high(-1e9f);
    for (glm::vec3 corner : {glm::vec3(-outer, 0.0f, 50.0f), glm::vec3(outer, top, 50.0f)}) {
      const glm::vec2 at(Camera::main()->worldToScreenPoint(corner));
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    EXPECT_TRUE(card.max().x < low.x || card.min.x > high.x || card.max().y < low.y || card.min.y > high.y)
        << "the card covers the goal";
    for (const char* text : {"HOW TO SAVE?", "WAIT TO SEE THE TARGET", "TAP THE TARGET"})
      EXPECT_LE(ui::measureText(text, headline.fontSize, box.x).y, box.y) << text;
  }
}

}  // namespace
}  // namespace sh
