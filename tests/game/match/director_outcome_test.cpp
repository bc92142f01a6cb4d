/*
 * Plays penalties to their outcome and checks what follows: credits, score, streak, lamps, sounds
 * and whether the match ends or the next penalty loads. A test writes the situation into the
 * persistent record, playShot() loads that penalty and returns once the outcome is counted, and
 * finish() runs the sequence that follows. Loading brings a new director, so director() is asked
 * again after each shot. Shot numbers start at zero: 0 to 9 are the regular shots, and 10 onwards
 * is sudden death.
 */
#include <gtest/gtest.h>

#include "tests/game/match/director_scene.h"

namespace sh {
namespace {

class OutcomeTest : public test::DirectorTest {
 protected:
  /// Loads the record's penalty, lets the taker score or the keeper save (or catch) and returns
  /// once the outcome has been counted, before the next penalty loads.
  void playShot(bool goal, bool caught = false, float wait = 0.05f) {
    // Must come first, because it loads the penalty whose ball and director the next lines change.
    enterAction();
    if (goal) takerScores();
    ball().caught = caught;
    // The outcome writes this line when it is counted. Earlier shots have left it in the log too,
    // so the wait is for one more.
    const int counted = log.count("****OVDE JE KRITICNO****");
    kick(wait);
    ASSERT_TRUE(loop.runUntil([&] { return log.count("****OVDE JE KRITICNO****") > counted; }, 600));
  }
  /// Lets the rest of the outcome sequence run (waits of 0.05 s).
  void finish() { loop.simulate(0.2); }
  /// The taker's state machine is in `state` or on its way there (a trigger is used up on the way).
  static bool heading(const Animator& a, const char* state) {
    return a.currentState().isName(state) || (a.isInTransition() && a.nextState().isName(state));
  }
};

// A plain save pays 10 plus 5 per level. A catch doubles that, and so does hiding the shot
// indicator: level 2 pays 20 for a save, 40 for either one and 80 for both.
TEST_F(OutcomeTest, CreditsPerSave) {
  struct Row {
    int level;
    int save, catchBall, saveHard, catchHard;
  };
  const std::vector<Row> table = {
      {0, 10, 20, 20, 40},  {1, 15, 30, 30, 60},  {2, 20, 40, 40, 80},
      {3, 25, 50, 50, 100}, {4, 30, 60, 60, 120},
  };
  for (const Row& row : table) {
    const int cells[4] = {row.save, row.catchBall, row.saveHard, row.catchHard};
    for (int cell = 0; cell < 4; ++cell) {
      // Odd cells are catches and the last two are hard, matching the order of the cells array.
      const bool caught = cell % 2 == 1;
      const bool hard = cell >= 2;
      SCOPED_TRACE("level " + std::to_string(row.level) + (caught ? " catch" : " save") +
                   (hard ? " hard" : ""));
      PauseManagerPersistent& m = record();
      m.shotNum = 2;
      m.gameLevel = row.level;
      m.hideShotIndicator = hard;
      m.myCoins = 1000;
      // Without this the saves would add up to a streak goal, which changes the announcement
      // checked below.
      m.consecutiveSaves = 0;
      playShot(false, caught);
      EXPECT_EQ(m.myCoins, 1000 + cells[cell]);
      // The default of -1 keeps a missing key apart from a real balance.
      EXPECT_EQ(AppEnv::prefs().getInt("myCoins", -1), 1000 + cells[cell]);
      EXPECT_FALSE(AppEnv::prefs().dirty()) << "the credits are flushed at once";
      EXPECT_EQ(label("ShotAnnouncement").text, caught ? "EXTRA SAVE!" : "SAVE!");
      EXPECT_EQ(label("Credits").text, "CREDITS: " + std::to_string(1000 + cells[cell]));
    }
  }
}

// From the tenth shot on, the match ends when the scores differ once the outcome is counted;
// before that no lead ends it. A third save in a row gives us a goal first, so 2-3 with a streak
// of 2 becomes 3-3 and play goes on.
TEST_F(OutcomeTest, DecisionAfterEachPenalty) {
  struct Case {
    const char* what;
    int shot, ours, theirs, streak;
    bool goal, caught;
    bool over;
    int oursAfter, theirsAfter;
  };
  const std::vector<Case> cases = {
      {"no early decision, whatever the score", 8, 0, 8, 0, true, false, false, 0, 9},
      {"streak goal in the regular shots", 7, 0, 4, 2, false, false, false, 1, 4},
      {"tenth shot scored by the taker at 2-2", 9, 2, 2, 0, true, false, true, 2, 3},
      {"tenth shot saved at 3-2", 9, 3, 2, 0, false, false, true, 3, 2},
      {"tenth shot saved with a streak of 2 at 2-3 levels it", 9, 2, 3, 2, false, false, false, 3, 3},
      {"tenth shot saved, still level", 9, 3, 3, 0, false, false, false, 3, 3},
      {"sudden death save without a streak goal goes on", 10, 4, 4, 0, false, false, false, 4, 4},
      {"sudden death taker goal wins it for the opponent", 11, 4, 4, 1, true, false, true, 4, 5},
      {"sudden death third save is a streak goal", 12, 4, 4, 2, false, false, true, 5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PauseManagerPersistent& m = record();
    m.shotNum = c.shot;
    m.ourGoals = c.ours;
    m.opponentGoals = c.theirs;
    m.consecutiveSaves = c.streak;
    // The list covers one row of ten lamps, so shot 8 has 8 earlier results and shot 12 has 2.
    m.shotsList.assign(static_cast<size_t>(c.shot % 10), 0);
    playShot(c.goal, c.caught);
    EXPECT_EQ(director().matchEnded, c.over);
    EXPECT_EQ(director().MissedThisShot, !c.goal);
    EXPECT_EQ(m.ourGoals, c.oursAfter);
    EXPECT_EQ(m.opponentGoals, c.theirsAfter);
    EXPECT_EQ(m.shotsList.back(), c.goal ? 1 : 0);
    EXPECT_EQ(sound("EndWhistle").isPlaying(), c.over);
    EXPECT_EQ(sound("AudienceFinalApplause").isPlaying(), c.over);
    finish();
    if (c.over) {
      // A finished match keeps its shot number; only going on to another penalty raises it.
      EXPECT_EQ(m.shotNum, c.shot);
      EXPECT_EQ(label("ShotAnnouncement").text, "MATCH IS OVER!");
      EXPECT_EQ(director().virtualCamera->lookAt, director().objToFollowByCamera);
    } else {
      EXPECT_EQ(m.shotNum, c.shot + 1) << "the next penalty loads";
      EXPECT_FALSE(director().ballKicked) << "a fresh director";
    }
  }
  // Five of the nine cases go on, and each of them logs this line once.
  EXPECT_EQ(log.count("Go to the next shot, increase shot number"), 5);
}

// The saves at shots 8 and 9 carry a streak of 2 into sudden death. The save at shot 10 makes it
// 3, which scores and wins 4-3.
TEST_F(OutcomeTest, StreakCarriedIntoSuddenDeathWinsAtItsFirstShot) {
  PauseManagerPersistent& m = record();
  m.shotNum = 8;
  m.ourGoals = 3;
  m.opponentGoals = 3;
  m.shotsList = {1, 0, 1, 0, 1, 0, 1, 0};
  playShot(false);
  finish();
  playShot(false);  // the tenth: still level with a streak of 2
  EXPECT_FALSE(director().matchEnded);
  finish();
  ASSERT_EQ(m.shotNum, 10);
  EXPECT_EQ(label("ShotAnnouncement").text, "FIRST TO SCORE, WINS!");
  EXPECT_EQ(lamps(), "..........");
  EXPECT_EQ(director().shotsLeft->text, "");
  EXPECT_EQ(m.consecutiveSaves, 2);
  // finish() has already loaded this penalty, so the kick follows without entering the action
  // again.
  kick();
  finish();
  EXPECT_TRUE(director().matchEnded);
  EXPECT_EQ(m.ourGoals, 4);
  EXPECT_EQ(lamps(), "G.........");
}

// Starting with no streak is the slowest way through. Saves at 10 and 11 make it 2, so at shot 12
// another save scores for us and a miss by the keeper scores for the taker: one side must lead.
TEST_F(OutcomeTest, SuddenDeathEndsByShotTwelve) {
  for (bool takerScoresLast : {false, true}) {
    SCOPED_TRACE(takerScoresLast ? "taker scores the third" : "third save");
    PauseManagerPersistent& m = record();
    m.shotNum = 10;
    m.ourGoals = 4;
    m.opponentGoals = 4;
    m.consecutiveSaves = 0;
    // A full row of ten old results has to be cleared when sudden death begins; the lamps below
    // show just the two new saves.
    m.shotsList.assign(10, 1);
    playShot(false);
    finish();
    playShot(false);
    finish();
    ASSERT_EQ(m.shotNum, 12);
    enterAction();
    EXPECT_EQ(label("ShotAnnouncement").text, "");
    EXPECT_EQ(lamps(), "GG........");
    playShot(takerScoresLast);
    finish();
    EXPECT_TRUE(director().matchEnded);
    EXPECT_EQ(lamps(), takerScoresLast ? "GGM......." : "GGG.......");
    EXPECT_EQ(m.ourGoals, takerScoresLast ? 4 : 5);
    EXPECT_EQ(m.opponentGoals, takerScoresLast ? 5 : 4);
    // Shot 12 is the third of its row, so its lamp has index 2.
    EXPECT_TRUE(log.contains("Izracunati indikator: 2"));
    EXPECT_TRUE(log.contains("Indikator za apdejt: 2"));
  }
}

// A catch counts as two saves, so a streak of 1 becomes 3 and scores, taking the record from 1-2
// to 2-2.
TEST_F(OutcomeTest, CatchWithStreakOfOneScores) {
  PauseManagerPersistent& m = record();
  m.shotNum = 5;
  m.ourGoals = 1;
  m.opponentGoals = 2;
  m.consecutiveSaves = 1;
  m.shotsList = {1, 0, 1, 0, 0};
  m.playStats.assign(10, 0);
  // The wait of 1 s leaves time to watch the gloves: they have arrived after 0.7 s, and another
  // 0.5 s is enough for the next penalty to load.
  playShot(false, true, 1.0f);
  ActionManager& am = director();
  EXPECT_EQ(label("ShotAnnouncement").text, "EXTRA SAVE!\n! YOU SCORED !");
  EXPECT_EQ(m.consecutiveSaves, 3);
  EXPECT_EQ(m.ourGoals, 2);
  EXPECT_EQ(label("DisplayResult").text, "2\n2");
  EXPECT_TRUE(am.goalScoredInThisShot);
  EXPECT_EQ(m.playStats[2], 1);
  EXPECT_EQ(m.playStats[3], 1);
  EXPECT_TRUE(object("Confetti").getComponent<ParticleSystem>()->isPlaying());
  EXPECT_TRUE(sound("CrowdGoal").isPlaying());
  EXPECT_EQ(sound("CrowdGoal").volume, 1.0f);
  EXPECT_TRUE(log.contains("****Racunanje indeksa indikatora kojeg treba apdejtovati****"));
  EXPECT_TRUE(log.contains("Izracunati indikator: 5"));
  EXPECT_TRUE(log.contains("Indikator za apdejt: 5"));
  // A stored 1 shows as M and a 0 as G, so {1, 0, 1, 0, 0} and this save give MGMGGG.
  EXPECT_EQ(lamps(), "MGMGGG....");

  // The streak gloves fly to the score board.
  loop.simulate(0.7);
  const glm::vec3 board = object("DisplayResult").transform().position();
  for (int id = 0; id < 3; ++id) {
    Transform& glove = object("DisplayGlove" + std::to_string(id)).transform();
    EXPECT_NEAR(glm::distance(glove.position(), board), 0.0f, 1e-3f) << id;
    EXPECT_EQ(glove.localScale, glm::vec3(0.3f, 0.3f, 1.0f)) << id;
  }
  loop.simulate(0.5);
  ASSERT_EQ(m.shotNum, 6);
  // The streak still reads 3 right after the outcome and is cleared by the time the next penalty
  // has loaded.
  EXPECT_EQ(m.consecutiveSaves, 0) << "a streak that scored starts again";
}

// The taker looks twice. If he sees a goal at the reaction he celebrates; otherwise both numbers
// are set to 0. At the outcome he can still celebrate a late goal, but only if razocarenjeID is no
// longer 0, as the last two cases show.
TEST_F(OutcomeTest, TakerReactsToWhatHeSeesAtOneSecond) {
  struct Case {
    const char* what;
    bool goalBeforeReaction, goalAfterReaction;
    int disappointmentAtOutcome;
    bool celebrates;
  };
  const std::vector<Case> cases = {
      {"goal before the reaction", true, false, 0, true},
      {"save", false, false, 0, false},
      {"goal after the reaction, no disappointment left", false, true, 0, false},
      {"goal after the reaction, disappointment set again", false, true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record().shotNum = 3;
    enterAction();
    Animator& a = taker();
    // Two different non-zero values make it visible whether the reaction cleared them or left them
    // alone.
    a.setInteger("radostID", 4);
    a.setInteger("razocarenjeID", 3);
    if (c.goalBeforeReaction) takerScores();
    kick(1.0f);  // reaction at 0.5 s, outcome at 1 s
    // Stops between the reaction and the outcome; the later 0.5 s reaches 1.1 s, past both.
    loop.simulate(0.6);
    EXPECT_EQ(heading(a, "Celebrate"), c.goalBeforeReaction);
    EXPECT_EQ(a.getInteger("radostID"), c.goalBeforeReaction ? 4 : 0);
    EXPECT_EQ(a.getInteger("razocarenjeID"), c.goalBeforeReaction ? 3 : 0);
    if (c.goalAfterReaction) takerScores();
    if (c.disappointmentAtOutcome) a.setInteger("razocarenjeID", c.disappointmentAtOutcome);
    loop.simulate(0.5);
    EXPECT_EQ(heading(a, "Celebrate"), c.celebrates);
  }
}

}  // namespace
}  // namespace sh

namespace sh {
namespace {

class OutcomeTallyTest : public test::DirectorTest {};

// The gauge shows 10 minus the shot number, and one less once the outcome is in. Shot 5 goes from
// 5 to 4 with the bar at 0.4, and shot 9 ends at 0 with an empty bar.
TEST_F(OutcomeTallyTest, GaugeCountsTheShotsStillToComeOnceTheOutcomeIsIn) {
  struct Case {
    int shot;
    const char* before;
    const char* after;
    float fillAfter;
  };
  for (const Case& c : std::vector<Case>{{0, "10", "9", 0.9f}, {5, "5", "4", 0.4f}, {9, "1", "0", 0.0f}}) {
    SCOPED_TRACE(c.shot);
    record().shotNum = c.shot;
    // Clears the goal and streak left by the previous case, so each starts level.
    record().ourGoals = 0;
    record().opponentGoals = 0;
    record().consecutiveSaves = 0;
    enterAction();
    EXPECT_EQ(label("ShotsLeft").text, c.before);
    takerScores();
    const int counted = log.count("****OVDE JE KRITICNO****");
    kick(0.05f);
    ASSERT_TRUE(loop.runUntil([&] { return log.count("****OVDE JE KRITICNO****") > counted; }, 600));
    EXPECT_EQ(label("ShotsLeft").text, c.after);
    EXPECT_FLOAT_EQ(director().loadingBar->getComponent<Image>()->fillAmount, c.fillAfter);
  }
}

// At level 1 a save pays 15 and a catch 30. A catch also counts as a save, so one save, one goal
// and one catch give 2 saves, 1 catch and 45 credits.
TEST_F(OutcomeTallyTest, MatchTallyCountsSavesCatchesAndTheCreditsTheyPaid) {
  PauseManagerPersistent& m = record();
  m.gameLevel = 1;
  // The tally adds up over a match, so it starts from zero here and is not reset between the three
  // shots.
  m.matchTally = {};
  struct Shot {
    bool goal, caught;
  };
  int shot = 0;
  for (const Shot& s : std::vector<Shot>{{false, false}, {true, false}, {false, true}}) {
    m.shotNum = shot++;
    m.consecutiveSaves = 0;
    enterAction();
    if (s.goal) takerScores();
    ball().caught = s.caught;
    const int counted = log.count("****OVDE JE KRITICNO****");
    kick(0.05f);
    ASSERT_TRUE(loop.runUntil([&] { return log.count("****OVDE JE KRITICNO****") > counted; }, 600));
  }
  EXPECT_EQ(m.matchTally.saves, 2);
  EXPECT_EQ(m.matchTally.catches, 1);
  EXPECT_EQ(m.matchTally.creditsEarned, 15 + 30);
}

}  // namespace
}  // namespace sh
