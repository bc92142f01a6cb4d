/*
 * Checks what entering "Action" sets up for a given shot: announcement, score board, gauge, lamps,
 * gloves, tutorial, cameras and background players. Tests write the shot number, score or list
 * into the persistent record before the entry, since the scene takes its state from there. Where a
 * test needs the builder's own values, or must place something ahead of the set-ups, it splits the
 * entry into loadAction and runSetUps; otherwise it calls enterAction. Labels and components are
 * looked up again after each entry, because the scene is rebuilt while the record lives on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/outfield_player.h"
#include "game/appearance/my_color_table.h"
#include "tests/game/match/director_scene.h"

namespace sh {
namespace {

using test::DirectorTest;

// Shots 0 and 10 each open a block, so they announce something and empty the list of earlier
// shots; 3 and 11 fall inside a block and leave its three entries alone.
TEST_F(DirectorTest, AnnouncementByShotNumberAndScore) {
  struct Case {
    int shot;
    int ours, theirs;
    const char* announcement;
    bool subtitleKept;
    bool listCleared;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, "GET READY", true, true},
      {10, 5, 5, "FIRST TO SCORE, WINS!", false, true},
      {3, 1, 2, "", false, false},
      {11, 6, 6, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    record().shotNum = c.shot;
    record().ourGoals = c.ours;
    record().opponentGoals = c.theirs;
    record().shotsList = {0, 1, 0};
    loadAction();
    // Copied between building and the first frame, because the set-ups blank the subtitle for
    // every row but shot 0.
    const std::string sceneSubtitle = label("ShotAnnouncementSubtitle").text;
    ASSERT_FALSE(sceneSubtitle.empty());
    runSetUps();
    EXPECT_EQ(label("ShotAnnouncement").text, c.announcement);
    EXPECT_EQ(label("ShotAnnouncementSubtitle").text, c.subtitleKept ? sceneSubtitle : "");
    EXPECT_EQ(record().shotsList.empty(), c.listCleared);
    EXPECT_TRUE(log.contains("*** Shot number: " + std::to_string(c.shot)));
    // The flash runs on an empty announcement as well: hidden on the second step.
    loop.simulate(0.12);
    EXPECT_FALSE(label("ShotAnnouncement").enabled());
  }
  EXPECT_EQ(log.count("START ACTION"), 4);
}

// Two runs past the two-second mark: 1.1 s + 1.0 s without a kick, then 2.1 s with one. The kick
// protects only the announcement, which may already show the outcome; the subtitle is blanked
// either way.
TEST_F(DirectorTest, AnnouncementClearsAfterTwoSecondsUnlessTheBallWasKicked) {
  enterAction();
  EXPECT_TRUE(sound("Crowd").isPlaying());
  EXPECT_TRUE(sound("AudienceBoo").isPlaying());
  EXPECT_FALSE(director().howToShootText->gameObject().activeSelf());
  EXPECT_FALSE(director().howToSaveText->gameObject().activeSelf());
  loop.simulate(1.1);
  EXPECT_TRUE(label("ShotAnnouncement").enabled());  // the flash ends shown
  EXPECT_EQ(label("ShotAnnouncement").text, "GET READY");
  loop.simulate(1.0);
  EXPECT_EQ(label("ShotAnnouncement").text, "");
  EXPECT_EQ(label("ShotAnnouncementSubtitle").text, "");

  record().shotNum = 4;
  enterAction();
  // Set after the entry but before the two seconds are up, so the pending clear finds the ball
  // already kicked.
  director().ballKicked = true;
  label("ShotAnnouncement").text = "GOAL!";
  label("ShotAnnouncementSubtitle").text = "left over";
  loop.simulate(2.1);
  EXPECT_EQ(label("ShotAnnouncement").text, "GOAL!");
  EXPECT_EQ(label("ShotAnnouncementSubtitle").text, "");
}

// In the first ten shots the text is 10 minus the shot number and the fill a tenth of that: shot 6
// gives "4" and 0.4. The colour turns orange by 4 left and red at 1 left. From shot 10 on the text
// is empty, the radial is not found and the bar is full in its scene colour.
TEST_F(DirectorTest, ScoreBoardAndShotsLeftGauge) {
  const glm::vec4 orange = MyColorTable::GetColor("orange");
  struct Case {
    int shot;
    const char* left;
    float fill;
    glm::vec4 colour;
    bool radialShown;
  };
  loadAction();
  // Taken by value before any set-up can recolour the bar; the later entries build new bars.
  const glm::vec4 scene = director().loadingBar->getComponent<Image>()->color;
  const std::vector<Case> cases = {
      {0, "10", 1.0f, scene, true},
      {5, "5", 0.5f, scene, true},
      {6, "4", 0.4f, orange, true},
      {8, "2", 0.2f, orange, true},
      {9, "1", 0.1f, {1.0f, 0.0f, 0.0f, 1.0f}, true},
      {10, "", 1.0f, scene, false},
      {12, "", 1.0f, scene, false},
  };
  // If the two colours were equal, the rows could not tell a recoloured bar from an untouched one.
  ASSERT_NE(scene, orange);
  record().ourGoals = 4;
  record().opponentGoals = 3;
  record().myCoins = 125;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    record().shotNum = c.shot;
    enterAction();
    EXPECT_EQ(director().shotsLeft->text, c.left);
    GameObject* radial = world.find("RadialIndicator");
    EXPECT_EQ(radial != nullptr, c.radialShown);
    Image& gauge = *director().loadingBar->getComponent<Image>();
    EXPECT_FLOAT_EQ(gauge.fillAmount, c.fill);
    EXPECT_EQ(gauge.color, c.colour);
  }
  const TeamTable& teams = record().teamsArr;
  std::string ours = teams[3][0], theirs = teams[7][0];
  // The cast to unsigned char matters for accented letters: std::toupper is undefined for negative
  // values other than EOF.
  for (char& ch : ours) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  for (char& ch : theirs) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(label("Team1Name").text, ours);
  EXPECT_EQ(label("Team2Name").text, theirs);
  EXPECT_NE(ours, teams[3][0]) << "the team table should have lower-case letters for this check";
  EXPECT_EQ(label("DisplayResult").text, "4\n3");
  EXPECT_EQ(label("Credits").text, "CREDITS: 125");
}

// A streak of 2 survives the entry, while 3 or more restarts at 0. The gloves follow the value
// after that reset: with 2 left, gloves 0 and 1 stand at the end of their clip and glove 2 at its
// start.
TEST_F(DirectorTest, StreakCarriesOverOnlyBelowThree) {
  struct Case {
    int before, after;
  };
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 0}}) {
    SCOPED_TRACE(c.before);
    record().shotNum = 3;
    record().consecutiveSaves = c.before;
    enterAction();
    EXPECT_EQ(record().consecutiveSaves, c.after);
    for (int id = 0; id < 3; ++id) {
      AnimatorStateInfo s =
          object("DisplayGlove" + std::to_string(id)).getComponent<Animator>()->currentState(0);
      EXPECT_TRUE(s.isName("DisplayGlove")) << id;
      EXPECT_NEAR(s.normalizedTime, id < c.after ? 1.0f : 0.0f, 0.05f) << id;
    }
  }
}

// An entry of 1 lights 'M' and 0 lights 'G'. Lamps count from the start of the block, so shot 12
// lights the first two. The number lit is limited both by the shots already taken in the block and
// by the length of the list.
TEST_F(DirectorTest, LampsShowTheEarlierShotsOfTheBlock) {
  struct Case {
    int shot;
    std::vector<int32_t> list;
    const char* lamps;
  };
  const std::vector<Case> cases = {
      {0, {1, 0, 1}, ".........."},
      {3, {1, 0, 0}, "MGG......."},
      {2, {0, 1, 1, 0}, "GM........"},  // entries beyond the current shot are stale
      {10, {0, 1, 0, 0, 1, 0, 0, 0, 1, 0}, ".........."},
      {12, {0, 0}, "GG........"},
      {5, {0, 1}, "GM........"},  // shots skipped by the test buttons left no entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    record().shotNum = c.shot;
    record().shotsList = c.list;
    enterAction();
    EXPECT_EQ(lamps(), c.lamps);
  }
}

// The fixture marks the tutorial as shown, so this test takes that back. Opening the panel at shot
// 0 stops game time but stores nothing yet; it is entering shot 1 that sets the flag and writes
// the preference.
TEST_F(DirectorTest, FirstShotOfANewPlayerOpensHowToPlay) {
  record().tutorialShown = false;
  enterAction();
  EXPECT_TRUE(record().howToPlayPanel->activeInHierarchy());
  EXPECT_EQ(world.time().timeScale, 0.0f);
  EXPECT_EQ(AppEnv::prefs().getInt("tutorialShown", 0), 0);

  record().ResumeGame();
  record().shotNum = 1;
  enterAction();
  EXPECT_TRUE(record().tutorialShown);
  EXPECT_EQ(AppEnv::prefs().getInt("tutorialShown", 0), 1);
  EXPECT_FALSE(record().howToPlayPanel->activeInHierarchy());
}

// The set-ups remember where the camera starts, so it is placed between loadAction and runSetUps.
// Placement keeps the starting x and y and puts z at 65. The field of view is copied again while
// the scene runs, but the camera is placed again only when the screen turns.
TEST_F(DirectorTest, OrientationWatchPlacesTheCameraAndCopiesTheFieldOfView) {
  const glm::vec3 start{1.0f, 2.0f, 40.0f};
  loop.setScreen(1280, 720);
  loadAction();
  Camera& main = *director().mainCamera;
  Camera& target = *director().targetCamera;
  main.transform().setPosition(start);
  main.fieldOfView = 50.0f;
  target.fieldOfView = 30.0f;
  runSetUps();
  EXPECT_EQ(main.transform().position(), glm::vec3(start.x, start.y, 65.0f));
  EXPECT_EQ(target.fieldOfView, 50.0f);

  main.transform().setPosition({7.0f, 8.0f, 9.0f});
  main.fieldOfView = 70.0f;
  loop.simulate(0.25);
  EXPECT_EQ(target.fieldOfView, 70.0f);
  EXPECT_EQ(main.transform().position(), glm::vec3(7.0f, 8.0f, 9.0f));  // no turn, no move

  loop.setScreen(720, 1280);
  loop.simulate(0.25);
  // Turning to portrait brings back x = 1 and y = 2 from the start, not the 7 and 8 set since.
  EXPECT_EQ(main.transform().position(), glm::vec3(start.x, start.y, 65.0f));
}

// Six copies plus the original make seven. Each pass copies the original first and then redraws
// its values, so copy 1 has the scene's values, copy 2 the first draw, and the original ends with
// the last draw.
TEST_F(DirectorTest, BackgroundPlayersAreCopiesTakenBeforeEachNewDraw) {
  auto values = [](GameObject& g) {
    return std::make_tuple(
        g.getComponent<PlayerColorizing>()->whoAmI, g.getComponent<Defender>()->runSpeed,
        g.getComponentInChildren<Animator>(true)->getFloat(content::kIdleVariantParameter));
  };
  loadAction();
  const auto sceneValues = values(*director().otherPlayer);
  runSetUps();
  std::vector<GameObject*> players;
  for (const auto& o : world.objects())
    if (o->name == "OtherPlayer") players.push_back(o.get());
  ASSERT_EQ(players.size(), 7u);
  GameObject& original = *director().otherPlayer;
  EXPECT_EQ(players.front(), &original);

  // The first copy carries the scene's values.
  EXPECT_EQ(values(*players[1]), sceneValues);
  std::set<std::tuple<std::string, float, float>> seen;
  for (size_t i = 1; i < players.size(); ++i) {
    GameObject& p = *players[i];
    glm::vec3 at = p.transform().position();
    EXPECT_EQ(at.y, 1.0f);
    // Whole numbers from -20 to 19: the upper bound is excluded.
    for (float v : {at.x, at.z}) {
      EXPECT_EQ(v, std::floor(v));
      EXPECT_GE(v, -20.0f);
      EXPECT_LT(v, 20.0f);
    }
    EXPECT_EQ(p.transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    seen.insert(values(p));
  }
  seen.insert(values(original));
  EXPECT_EQ(seen.size(), 7u) << "each copy carries the draws of the pass before";
  // The scene's own values are in the set through the first copy, so they must lie within the
  // drawn ranges too.
  for (const auto& [side, speed, blend] : seen) {
    EXPECT_TRUE(side == "aiTeam" || side == "playerTeam");
    EXPECT_GE(speed, 0.05f);
    EXPECT_LE(speed, 0.15f);
    EXPECT_GE(blend, 0.0f);
    EXPECT_LE(blend, 1.0f);
  }
}

}  // namespace
}  // namespace sh
