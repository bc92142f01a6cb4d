/*
 * Checks the wording shown for locked teams as a plain function, then the team grid in a booted
 * game: picking teams, restoring a stored choice, the pulsing outline and the layout after a turn
 * of the screen. A tap goes through the real input at the button's centre; the tests then compare
 * the two text lines, the manager's team index and the stored preference. Loading and starting the
 * screen take separate frames, so the helpers step the loop before they read anything.
 */
#include "game/menus/team_selection.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/menus/button_grid.h"
#include "game/menus/team_button.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

TEST(UnlockRequirementTest, HeadlineAndProgressForEachKind) {
  // Entry n holds n + 1, so the number in the progress text reveals which statistic was read: kind
  // 3 must report 4.
  const std::vector<int> stats{1, 2, 3, 4, 5, 6, 0, 0, 0, 0};
  struct Case {
    const char* kind;
    const char* amount;
    const char* headline;
    const char* progress;
  } cases[] = {
      {"0", "1", "Win 1 cup to unlock.", "Cups won so far: 1"},
      {"0", "2", "Win 2 cups to unlock.", "Cups won so far: 1"},
      {"1", "0", "Play 0 match to unlock.", "Matches played so far: 2"},
      {"1", "10", "Play 10 matches to unlock.", "Matches played so far: 2"},
      {"2", "3", "Score 3 goals to unlock.", "Goals scored so far: 3"},
      {"3", "05", "Save 05 shots to unlock.", "Saves made so far: 4"},  // raw text shown, 5 counted
      {"4", "2", "Win 2 matches to unlock.", "Matches won so far: 5"},
      {"5", "2", "s to unlock.", "6"},
      {"1", "3\r", "Play 3 matches to unlock.", "Matches played so far: 2"},  // last column of a CRLF file
  };
  // The plural needs an amount above 1, so 0 gives "match" like 1 does. Kind 5 has no wording of
  // its own, which leaves just the plural ending and the bare number.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + "/" + c.amount);
    TeamRow row{"Team", "40", "Locked", c.kind, c.amount};
    UnlockRequirement r = unlockRequirement(row, stats);
    EXPECT_EQ(r.headline, c.headline);
    EXPECT_TRUE(r.hasProgress);
    EXPECT_EQ(r.progress, c.progress);
  }
  // A kind of -1 stands for no condition: the headline stays empty and there is no progress line
  // to show.
  UnlockRequirement none = unlockRequirement({"Team", "40", "Locked", "-1", "4"}, stats);
  EXPECT_EQ(none.headline, "");
  EXPECT_FALSE(none.hasProgress);
}

class TeamSelectionTest : public test::GameTest {
 protected:
  // Runs a frame before the lookup, so a screen that has just been loaded has started. The helpers
  // built on it, button, top and bottom, therefore also advance the game by one frame on each
  // call.
  TeamSelection& screen() {
    loop->runFrames(1);
    return *world().findObjectOfType<TeamSelection>();
  }
  TeamSelection& enter() {
    world().loadScene("Team Selection");
    loop->runFrames(1);  // the load takes place at the end of this frame
    return screen();
  }
  Button& button(int i) { return *screen().teamSelectButtonsArr[static_cast<size_t>(i)]; }
  void tapTeam(int i) {
    loop->tap(screenCentre(*button(i).gameObject().getComponent<RectTransform>()));
    loop->runFrames(1);
  }
  std::string top() { return screen().topText->text; }
  std::string bottom() { return screen().bottomText->text; }
};

TEST_F(TeamSelectionTest, GridShowsEveryTeamWithFlagNameAndPadlock) {
  boot();
  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("PlayButton"));
  ASSERT_EQ(scene(), "Team Selection");
  TeamSelection& s = screen();
  ASSERT_EQ(s.teamSelectButtonsArr.size(), 32u);
  EXPECT_FALSE(shown("NextButton"));
  EXPECT_EQ(top(), "CHOOSE YOUR TEAM");
  EXPECT_EQ(bottom(), "");
  // The first button, the first of the second row at eight columns, and the last.
  for (int i : {0, 8, 31}) {
    SCOPED_TRACE(i);
    GameObject& b = button(i).gameObject();
    EXPECT_EQ(b.transform().parentObject(), s.canvas.get());
    std::vector<RawImage*> images = b.getComponentsInChildren<RawImage>(true);
    // The flag is expected as the first image and the padlock as the second; without both, the
    // indexing below would run past the end.
    ASSERT_GE(images.size(), 2u);
    ASSERT_TRUE(images[0]->texture);
    EXPECT_EQ(images[0]->texture->name, "Flags/" + std::to_string(i));
    const bool locked = manager().teamsArr[static_cast<size_t>(i)][2] == "Locked";
    EXPECT_EQ(images[1]->enabled(), locked);
    // The one-value constructor fills all four components, so a locked flag has an alpha of 0.6 as
    // well.
    EXPECT_EQ(images[0]->color, locked ? glm::vec4(0.6f) : glm::vec4(1.0f));
    EXPECT_EQ(b.getComponent<TeamButton>()->buttonID, i);
  }
  EXPECT_EQ(button(7).getComponent<TeamButton>()->teamName->text, "NORTHGATE WANDERERS");
  // The template stays off the canvas: nothing of it is drawn or pressed.
  EXPECT_EQ(s.teamSelectButton->transform().parentObject(), nullptr);
}

TEST_F(TeamSelectionTest, PickingOpenAndLockedTeams) {
  boot();
  enter();
  tapTeam(2);
  EXPECT_TRUE(log.contains("Selected team ID: 2"));
  EXPECT_EQ(manager().myTeamIndex, 2);
  EXPECT_EQ(AppEnv::prefs().getInt("myTeamIndexSaved", -1), 2);
  EXPECT_FALSE(AppEnv::prefs().dirty());  // flushed at once
  EXPECT_EQ(top(), "YOU SELECTED: KESTREL PARK");
  EXPECT_TRUE(shown("NextButton"));

  // Short of the 10 saves needed, and the number must turn up in the progress line.
  manager().playStats[3] = 7;
  tapTeam(12);  // Eastbrook: save 10 shots
  EXPECT_EQ(top(), "Save 10 shots to unlock.");
  EXPECT_EQ(bottom(), "Saves made so far: 7");
  // Tapping a locked team shows just its condition. The earlier choice stays in the manager and in
  // the store, so the next button stays too.
  EXPECT_EQ(manager().myTeamIndex, 2);
  EXPECT_EQ(AppEnv::prefs().getInt("myTeamIndexSaved", -1), 2);
  EXPECT_TRUE(shown("NextButton"));

  tapTeam(5);
  EXPECT_EQ(top(), "YOU SELECTED: LAKESHORE UNITED");
  EXPECT_EQ(bottom(), "");
  ASSERT_TRUE(tapUi("NextButton"));
  EXPECT_EQ(scene(), "Match Intro");
  EXPECT_EQ(manager().myTeamIndex, 5);
}

TEST_F(TeamSelectionTest, StoredChoiceSurvivesARestart) {
  boot();
  enter();
  tapTeam(4);
  // A second start that reads the preferences left by the first.
  boot();
  EXPECT_EQ(manager().myTeamIndex, -1);  // read back by the team screen, not at start-up
  TeamSelection& s = enter();
  EXPECT_EQ(s.previouslySelectedTeam, 4);
  EXPECT_EQ(manager().myTeamIndex, 4);
  // Restoring the choice also gives its button the interface selection, as if it had been tapped.
  EXPECT_EQ(world().system<UiSystem>()->selected(), &button(4));
  EXPECT_EQ(top(), "YOU SELECTED: AMBER VALLEY");
  EXPECT_TRUE(shown("NextButton"));
}

TEST_F(TeamSelectionTest, StoredTeamThatIsLockedOrUnknown) {
  boot();
  // A locked team in the store is handled like a tap on it: the condition appears. No team has
  // been chosen before, so the next button stays hidden, unlike after a valid pick.
  AppEnv::prefs().setInt("myTeamIndexSaved", 10);  // Thornbury: play 1 match
  enter();
  EXPECT_EQ(world().system<UiSystem>()->selected(), &button(10));
  EXPECT_EQ(top(), "Play 1 match to unlock.");
  EXPECT_EQ(bottom(), "Matches played so far: 0");
  EXPECT_FALSE(shown("NextButton"));

  // Past the last valid index, 31, so the screen must ignore it and open as if nothing were
  // stored.
  AppEnv::prefs().setInt("myTeamIndexSaved", 40);
  enter();
  EXPECT_EQ(top(), "CHOOSE YOUR TEAM");
  EXPECT_FALSE(shown("NextButton"));
  EXPECT_EQ(world().system<UiSystem>()->selected(), nullptr);
}

TEST_F(TeamSelectionTest, OutlinePulsesOnThePlayersTeamOnly) {
  boot();
  enter();
  tapTeam(1);
  // The references are taken once, before sampling. Calling button inside the loop would run an
  // extra frame each time and shift the 0.1 second steps.
  Outline& chosen = *button(1).getComponent<Outline>();
  Outline& other = *button(0).getComponent<Outline>();
  std::vector<float> distances;
  for (int tick = 0; tick < 10; ++tick) {
    loop->simulate(0.1);
    distances.push_back(chosen.effectDistance.x);
  }
  EXPECT_EQ(chosen.effectColor, glm::vec4(1.0f, 1.0f, 0.46f, 1.0f));
  EXPECT_EQ(other.effectColor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(other.effectDistance, glm::vec2(5.0f));
  // Two counts per tick: a run of odd or of even distances up to the peak and back.
  std::vector<float> odd{1, 3, 5, 7, 9, 9, 7, 5, 3, 1}, even{2, 4, 6, 8, 10, 8, 6, 4, 2, 0};
  // Sampling can begin anywhere in the cycle. Laid end to end twice, the cycle contains each
  // possible run of ten as one stretch: starting at 5 on the way up gives 5, 7, 9, 9, 7, 5, 3, 1,
  // 1, 3.
  std::vector<float> doubled = odd;
  doubled.insert(doubled.end(), odd.begin(), odd.end());
  std::vector<float> doubledEven = even;
  doubledEven.insert(doubledEven.end(), even.begin(), even.end());
  auto within = [&](const std::vector<float>& cycle) {
    return std::search(cycle.begin(), cycle.end(), distances.begin(), distances.end()) != cycle.end();
  };
  EXPECT_TRUE(within(doubled) || within(doubledEven)) << testing::PrintToString(distances);
}

TEST_F(TeamSelectionTest, TurningTheScreenRelaysOutOnlyWhileTimeRuns) {
  boot();
  TeamSelection& s = enter();
  EXPECT_EQ(s.numOfColumns, 8);
  RectTransform& fifth = *button(4).getComponent<RectTransform>();
  const glm::vec2 landscapeAt = fifth.anchoredPosition();

  manager().PauseGame();
  loop->setScreen(720, 1280);
  // A whole second with the game paused must leave both the column count and the positions alone.
  loop->simulate(1.0);
  EXPECT_EQ(s.numOfColumns, 8);
  EXPECT_EQ(fifth.anchoredPosition(), landscapeAt);

  manager().ResumeGame();
  loop->simulate(0.25);
  EXPECT_EQ(s.orientation, "Portrait");
  EXPECT_EQ(s.numOfColumns, 4);
  EXPECT_EQ(s.numOfRows, 8);
  RectTransform& area = *s.canvas->getComponent<RectTransform>();
  RectTransform& tpl = *s.teamSelectButton->gameObject().getComponent<RectTransform>();
  // The expected positions come from the shared grid function, fed with the live canvas and
  // template sizes. This checks which parameters the screen passes; the arithmetic itself has its
  // own tests.
  ButtonGridLayout grid = layoutButtonGrid({32, 4, area.size(), tpl.size(), 0.4f, 1.0f});
  EXPECT_NEAR(fifth.anchoredPosition().x, grid.centres[4].x, 1e-3f);
  EXPECT_NEAR(fifth.anchoredPosition().y, grid.centres[4].y, 1e-3f);
  EXPECT_EQ(fifth.gameObject().transform().parentObject(), s.canvas.get());  // moved, not re-parented
  RectTransform& bottomRect = *s.bottomText->gameObject().getComponent<RectTransform>();
  EXPECT_EQ(bottomRect.width(), 200.0f);
  EXPECT_EQ(s.bottomText->alignment, TextAlignment::TopCenter);
  EXPECT_NEAR(s.topText->gameObject().getComponent<RectTransform>()->width(), 0.7f * area.width(), 1e-3f);

  loop->setScreen(1280, 720);
  loop->simulate(0.25);
  EXPECT_EQ(s.numOfColumns, 8);
  // Compared exactly: turning back gives the very same position, so repeated turns do not let the
  // grid drift.
  EXPECT_EQ(fifth.anchoredPosition(), landscapeAt);
  EXPECT_EQ(bottomRect.width(), 400.0f);
  EXPECT_EQ(s.bottomText->alignment, TextAlignment::BottomCenter);
}

}  // namespace
}  // namespace sh
