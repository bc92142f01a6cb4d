// The match as a player feels it: readable screens, the left hand, leaving a match from the pause
// panel, the grade of every dive and what the result screen tells about the match.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/contrast.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "game/game_state/pref_keys.h"
#include "game/match/goalkeeper.h"
#include "game/match/net_cords.h"
#include "game/match/save_feedback.h"
#include "game/menus/replay_viewer.h"
#include "tests/flows/match_fixture.h"

namespace sh {
namespace {

// Adds to the match fixture what these tests share: reading texts by object name, checking label
// contrast, playing a penalty through and tapping the dive marker.
class FeelTest : public test::MatchTest {
 protected:
  std::string text(const char* name) { return the<Text>(name).text; }
  // Needs a button of that name with a child called "Text" that holds the label.
  std::string caption(const char* button) {
    return world().find(button)->transform().find("Text")->gameObject().getComponent<Text>()->text;
  }

  // Every label, shown or not, must read against what it stands on: the nearest panel or button
  // behind it (judged over black and over white, as a translucent one lets either through), or,
  // straight over the 3D view, its own dark rim.
  void expectEveryLabelReadable() {
    // Passing true brings in labels on inactive objects, so panels that are closed at the moment
    // are judged as well.
    for (Text* t : world().findObjectsOfType<Text>(true)) {
      if (!t->canvas()) continue;
      const std::string where = scene() + ": " + t->gameObject().name + " \"" + t->text + "\"";
      // The ink is taken as opaque, so a label caught in the middle of a fade is judged by its
      // colour and not by its momentary alpha.
      const glm::vec4 ink{t->color.r, t->color.g, t->color.b, 1.0f};
      const Image* behind = nullptr;
      // The walk starts at the label's own object and stops at the first enabled image with an
      // alpha of at least 0.5. Fainter or disabled images are passed over, as they hide too little
      // to count as a background.
      for (Transform* p = &t->gameObject().transform(); p && !behind; p = p->parent())
        if (const Image* i = p->gameObject().getComponent<Image>(); i && i->enabled() && i->color.a >= 0.5f)
          behind = i;
      if (behind) {
        // Black and white are the two extremes a translucent panel can let through, so the label
        // has to stay readable over both.
        for (const glm::vec4 through : {glm::vec4(0, 0, 0, 1), glm::vec4(1)})
          EXPECT_GE(ui::contrastRatio(ink, ui::over(behind->color, through)), ui::kReadableContrast) << where;
        continue;
      }
      const Outline* rim = t->gameObject().getComponent<Outline>();
      // A failed assertion leaves this helper only, not the test that called it: the remaining
      // labels of the screen go unchecked, but the test runs on.
      ASSERT_NE(rim, nullptr) << where << " stands on the 3D view without a rim";
      EXPECT_GE(rim->effectColor.a, 0.8f) << where;
      // White is the hardest thing to have behind a dark rim, since what shines through the rim
      // lightens it towards the ink.
      EXPECT_GE(ui::contrastRatio(ink, ui::over(rim->effectColor, glm::vec4(1))), ui::kReadableContrast)
          << where;
    }
  }

  /// Runs the current penalty to its outcome and on into the next one.
  void playOn() {
    // Must be called before the kick of the current penalty. The shot number is read after the
    // kick and the wait ends when it has risen with the scene back at "Action"; two more frames
    // let the new penalty settle.
    ASSERT_TRUE(runToKick());
    const int shot = manager().shotNum;
    ASSERT_TRUE(loop->runUntil([&] { return manager().shotNum > shot && scene() == "Action"; }, 600));
    loop->runFrames(2);
  }
  bool menuStadiumShown() {
    GameObject* stadium = manager().stadiumMenu.get();
    // The first mesh renderer stands for the whole stadium. The search includes inactive objects,
    // and the stadium must have at least one mesh for front() to be valid. Without a menu stadium
    // the answer is false.
    return stadium && stadium->getComponentsInChildren<MeshRenderer>(true).front()->enabled();
  }
  /// Taps where the keeper's dive marker lands at (x, y) on his plane.
  void tapDiveMarkerAt(float x, float y) {
    // Works backwards from the wanted world point to the screen point to tap. The point takes the
    // marker's own depth, and the projection uses the keeper's target camera, so the tap lands on
    // (x, y) in that plane.
    Camera& aim = *the<Goalkeeper>("Goalkeeper").targetCamera;
    const glm::vec3 screen =
        aim.worldToScreenPoint({x, y, world().find("GoalieTarget")->transform().position().z});
    loop->tap({screen.x, screen.y});
    loop->runFrames(1);
  }
};

TEST_F(FeelTest, EveryScreenReadsWellInBothOrientations) {
  for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
    SCOPED_TRACE(size.x);
    enterFirstPenalty();
    // The size changes after the match has been entered, so the canvases have to follow a change
    // while running; the 15 frames give the layout time for it.
    world().screen().width = size.x;
    world().screen().height = size.y;
    loop->runFrames(15);
    expectEveryLabelReadable();
    manager().NextScene();  // straight on to the result screen
    loop->runFrames(2);
    ASSERT_EQ(scene(), "Match Result");
    expectEveryLabelReadable();
    // Leaves the result screen for the main menu. Without the two frames that follow, the check
    // could still see the scene being left.
    manager().NextScene();
    loop->runFrames(2);
    expectEveryLabelReadable();  // the main menu, with the whole overlay built
  }
}

TEST_F(FeelTest, ScoreBoardRowsPairEachNameWithItsGoals) {
  enterFirstPenalty();
  const RectTransform& ours = *the<Text>("Team1Name").rectTransform();
  const RectTransform& theirs = *the<Text>("Team2Name").rectTransform();
  const RectTransform& score = *the<Text>("DisplayResult").rectTransform();
  // The score is one text of two lines, the player's goals first, so the names have to stand in
  // the same order from top to bottom.
  EXPECT_EQ(text("DisplayResult"), "0\n0");
  EXPECT_GT(ours.anchoredPosition().y, theirs.anchoredPosition().y) << "the player's team on the top row";
  EXPECT_FLOAT_EQ(ours.anchoredPosition().x, theirs.anchoredPosition().x);
  // The name's right edge is its centre plus half its width, with one unit of slack. Comparing
  // anchored positions like this makes sense only while these texts share their anchors.
  EXPECT_GT(score.anchoredPosition().x, ours.anchoredPosition().x + ours.sizeDelta().x / 2.0f - 1.0f)
      << "the goals stand beside the names, not between them";
  // Streak gloves to the right of the board, level with it.
  const RectTransform& board = *world().find("DisplayBackground")->getComponent<RectTransform>();
  for (const char* name : {"DisplayGlove0", "DisplayGlove1", "DisplayGlove2"}) {
    const RectTransform& glove = *world().find(name)->getComponent<RectTransform>();
    // The glove's left edge must lie beyond the board's right edge.
    EXPECT_GT(glove.anchoredPosition().x - glove.sizeDelta().x / 2.0f,
              board.anchoredPosition().x + board.sizeDelta().x / 2.0f)
        << name;
    EXPECT_FLOAT_EQ(glove.anchoredPosition().y, board.anchoredPosition().y) << name;
  }
}

TEST_F(FeelTest, LeftHandedOptionMirrorsTheCornerButtonsAndIsRemembered) {
  boot();
  ASSERT_TRUE(finishFlyIn());
  auto x = [&](const char* name) {
    const RectTransform& rt = *world().find(name)->getComponent<RectTransform>();
    // Anchor plus offset gives one number that mirrors as 1 - x, whichever side the button is
    // anchored to. A button at anchor 1 with offset -64 sits at 0.95; mirrored to anchor 0 with
    // offset 64 it sits at 0.05. The division assumes a canvas 1280 units wide.
    return rt.anchorMin().x + rt.anchoredPosition().x / 1280.0f;  // where it sits, as a share of the width
  };
  // Measured before the option is touched, as every later check compares with these right-handed
  // places.
  const float pause = x("PauseButton"), shop = x("ShopButton");
  ASSERT_TRUE(tapUi("PauseButton"));
  EXPECT_EQ(caption("LeftHandedButton"), "LEFT-HANDED: OFF");
  ASSERT_TRUE(tapUi("LeftHandedButton"));
  EXPECT_EQ(caption("LeftHandedButton"), "LEFT-HANDED: ON");
  EXPECT_NEAR(x("PauseButton"), 1.0f - pause, 1e-4f);
  EXPECT_NEAR(x("ShopButton"), 1.0f - shop, 1e-4f);
  EXPECT_EQ(readPref(pref_keys::kLeftHanded), 1);
  // The choice must already be written out, not merely set, or the restart below could lose it.
  EXPECT_FALSE(AppEnv::prefs().dirty());

  boot();  // a restart keeps the left hand
  // Checked before the fly-in is over: the stored choice has to be applied while the menu is being
  // set up, not when the panel is first opened.
  EXPECT_NEAR(x("PauseButton"), 1.0f - pause, 1e-4f);
  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("PauseButton"));
  ASSERT_TRUE(tapUi("LeftHandedButton"));
  EXPECT_NEAR(x("PauseButton"), pause, 1e-4f);
}

TEST_F(FeelTest, QuitMatchLeavesForTheMenuCountingNoMatchButKeepingWhatWasEarned) {
  enterFirstPenalty();
  // A copy taken once the match is under way, so whatever entering it counted is already included
  // and the later differences come from the penalty and the quit alone.
  const std::vector<int32_t> before = manager().playStats;
  // The goal reaches 3.66 to either side of its middle, so a ball aimed at 6.0 misses it without
  // the keeper doing anything, and a miss counts as a save.
  aimAt(6.0f, 1.4f);  // wide: a save
  playOn();
  ASSERT_EQ(manager().playStats[3], before[3] + 1);
  const int coins = manager().myCoins;

  ASSERT_TRUE(tapUi("PauseButton"));
  ASSERT_TRUE(shown("QuitMatchButton"));
  ASSERT_TRUE(tapUi("QuitMatchButton"));
  loop->runFrames(2);
  EXPECT_EQ(scene(), "Main Menu");
  // Quitting from the pause panel has to leave the clock at normal speed, or the menu would go on
  // with the match's pause.
  EXPECT_EQ(world().time().timeScale, 1.0f);
  EXPECT_FALSE(shown("OptionsMenu"));
  for (int stat : {0, 1, 4, 5})
    EXPECT_EQ(manager().playStats[static_cast<size_t>(stat)], before[static_cast<size_t>(stat)]) << stat;
  // The entry at index 3 rises with each save and keeps the one made here, while the four entries
  // above must stand as they did before the quit.
  EXPECT_EQ(manager().playStats[3], before[3] + 1);
  EXPECT_EQ(manager().myCoins, coins);

  boot();  // the save outlives the app
  EXPECT_EQ(manager().playStats[3], before[3] + 1);
  EXPECT_EQ(manager().playStats[1], before[1]);
  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("PauseButton"));
  EXPECT_FALSE(shown("QuitMatchButton")) << "only a match can be quit";
}

TEST_F(FeelTest, EveryShotGetsADiveGradeThatTheResultScreenCounts) {
  enterFirstPenalty();
  aimAt(6.0f, 1.4f);  // no tap at all
  ASSERT_TRUE(runToKick());
  loop->simulate(1.2);
  EXPECT_EQ(text("DiveGrade"), "NO DIVE");
  // The second half of playOn, written out because the kick has already been run here and the
  // grade had to be read before the next penalty.
  const int shot = manager().shotNum;
  ASSERT_TRUE(loop->runUntil([&] { return manager().shotNum > shot && scene() == "Action"; }, 600));
  loop->runFrames(2);
  EXPECT_EQ(text("DiveGrade"), "") << "each penalty starts without a grade";

  aimAt(2.5f, 1.0f);
  // The ball goes to x = 2.5 and the marker to x = -2.5, the other side of the goal. The tap has
  // to come before the kick is run.
  tapDiveMarkerAt(-2.5f, 1.0f);
  ASSERT_TRUE(runToKick());
  loop->simulate(1.2);
  EXPECT_EQ(text("DiveGrade"), "WRONG SIDE");
  EXPECT_EQ(manager().matchTally.gradeCount(DiveGrade::NoDive), 1);
  EXPECT_EQ(manager().matchTally.gradeCount(DiveGrade::WrongSide), 1);

  manager().NextScene();
  loop->runFrames(2);
  ASSERT_EQ(scene(), "Match Result");
  const std::string summary = text("MatchSummary");
  EXPECT_NE(summary.find("WRONG SIDE 1"), std::string::npos) << summary;
  EXPECT_NE(summary.find("NO DIVE 1"), std::string::npos) << summary;
  // The wide first ball is the one save and earns the 10 credits. The second is on target with the
  // keeper gone the other way, so it adds neither.
  EXPECT_NE(summary.find("SAVES 1"), std::string::npos) << summary;
  EXPECT_NE(summary.find("CREDITS EARNED 10"), std::string::npos) << summary;
  // Each line of the account fits its label whole, even with longer counts.
  const Text& label = the<Text>("MatchSummary");
  const float width = label.gameObject().getComponent<RectTransform>()->width();
  // The height of a single word serves as the measure of one line; a text that wraps at the
  // label's width comes out taller.
  const float oneLine = ui::measureText("SAVES", label.fontSize, width).y;
  std::string line;
  for (std::istringstream lines(summary); std::getline(lines, line);) {
    // "$&" stands for the matched digits, so "SAVES 1" is measured as "SAVES 11" and a 10 as 1010.
    line = std::regex_replace(line, std::regex("[0-9]+"), "$&$&");  // every count twice as long
    EXPECT_LE(ui::measureText(line, label.fontSize, width).y, oneLine) << line;
  }
}

TEST_F(FeelTest, SaveFlashesAndShakesOnlyTheDrawnViewAndFliesItsCreditsToTheLabel) {
  enterFirstPenalty();
  Camera& camera = *Camera::main();
  SaveFeedback& feedback = the<SaveFeedback>("ShotFeedback");
  aimAt(6.0f, 1.4f);  // wide: a save
  ASSERT_TRUE(runToKick());
  // Position and projection are noted at the kick, before the save is decided, to be compared
  // while the view is shaking.
  const glm::vec3 standing = camera.transform().position();
  const glm::vec3 onScreen = camera.worldToScreenPoint({0.0f, 1.0f, 50.0f});
  ASSERT_TRUE(loop->runUntil([&] { return director().MissedThisShot; }, 200));
  // The outcome flag comes first; these frames let the feedback notice it and get its effects
  // going, yet are few enough to catch the flash before it fades.
  loop->runFrames(3);
  ASSERT_TRUE(feedback.fired());
  EXPECT_GT(the<Image>("SaveFlash").color.a, 0.0f);
  EXPECT_GT(glm::length(camera.drawOffset), 0.0f) << "the drawn view shakes";
  EXPECT_EQ(camera.transform().position(), standing) << "the camera itself, which the gloves follow, stays";
  // Projection leaves the shake out as well, so screen points worked out from the camera do not
  // jitter with the picture.
  EXPECT_EQ(camera.worldToScreenPoint({0.0f, 1.0f, 50.0f}), onScreen);
  EXPECT_TRUE(the<ParticleSystem>("GloveSparks").isPlaying());
  EXPECT_TRUE(the<AudioSource>("ShotFeedback").isPlaying()) << "the crowd cheers";
  Text& popup = the<Text>("CreditsPopup");
  EXPECT_TRUE(popup.enabled());
  EXPECT_EQ(popup.text, "+10");
  const float before =
      glm::distance(popup.transform().position(), director().credits->transform().position());

  // Half a second on, the flash and the shake must be completely over while the popup is still
  // flying; after another half it has to be gone.
  loop->simulate(0.5);
  EXPECT_LT(glm::distance(popup.transform().position(), director().credits->transform().position()), before)
      << "on its way to the credits";
  EXPECT_EQ(camera.drawOffset, glm::vec3(0.0f));
  EXPECT_EQ(the<Image>("SaveFlash").color.a, 0.0f);
  loop->simulate(0.5);
  EXPECT_FALSE(popup.enabled());
}

TEST_F(FeelTest, GoalGetsNoSaveFeedbackAndHeadlessHasNoRumble) {
  enterFirstPenalty();
  // Inside the goal, which is 3.66 to each side and 2.44 high, and nobody taps, so the ball goes
  // in.
  aimAt(2.4f, 1.6f);  // a goal
  ASSERT_TRUE(runToKick());
  loop->simulate(2.2);
  // Asserted first, because the missing feedback proves something only if the shot really ended in
  // a goal.
  ASSERT_TRUE(director().goalScoredInThisShot);
  EXPECT_FALSE(the<SaveFeedback>("ShotFeedback").fired());
  EXPECT_EQ(Camera::main()->drawOffset, glm::vec3(0.0f));
  EXPECT_FALSE(the<Text>("CreditsPopup").enabled());

  ASSERT_TRUE(tapUi("PauseButton"));
  EXPECT_EQ(caption("RumbleButton"), "RUMBLE: OFF");
  ASSERT_TRUE(tapUi("RumbleButton"));
  // The caption shows whether rumble is in effect, the preference what the player asked for.
  // Without a controller the tap changes the preference alone.
  EXPECT_EQ(caption("RumbleButton"), "RUMBLE: OFF") << "nothing to switch on without a controller";
  EXPECT_EQ(readPref(pref_keys::kRumble), 1) << "the stored choice waits for a controller";
}

TEST_F(FeelTest, ResultScreenReplaysTheMatchsPenaltiesFromTheirRecording) {
  enterFirstPenalty();
  aimAt(6.0f, 1.4f);
  playOn();
  aimAt(2.4f, 1.6f);
  ASSERT_TRUE(runToKick());
  // Kept for the replay, where the ball must rest at this same place until the recorded kick.
  const glm::vec3 ballAtKick = world().find("Ball")->transform().position();
  // Longer than the 2.05 seconds from kick to outcome, so the second recording is finished when
  // the store is read.
  loop->simulate(2.3);
  const ReplayStore& store = manager().replays;
  ASSERT_EQ(store.penalties().size(), 2u);
  for (const PenaltyReplay& p : store.penalties()) {
    SCOPED_TRACE(p.shotNum);
    // One second of run-up and 2.05 seconds to the outcome make 3.05, give or take a tenth.
    EXPECT_NEAR(p.times.back() - p.times.front(), 1.0f + 2.05f, 0.1f)
        << "a second before the kick to the outcome";
    size_t bones = 0;
    for (const ReplayNode& n : p.nodes) bones += n.skinned ? n.bones.size() : 0;
    EXPECT_GT(bones, 20u) << "the rigs move with their bones";
  }
  EXPECT_FALSE(store.penalties()[0].goal);
  EXPECT_TRUE(store.penalties()[1].goal);

  // Taken before the match is left for the result screen, which is what adds one to the entry at
  // index 1 checked near the end.
  const std::vector<int32_t> stats = manager().playStats;
  manager().NextScene();
  loop->runFrames(2);
  ASSERT_EQ(scene(), "Match Result");
  ASSERT_TRUE(shown("WatchAgainButton"));
  ASSERT_TRUE(tapUi("WatchAgainButton"));
  // Object names count from 0, captions from 1. Nothing is chosen from the list here: opening it
  // already starts a replay.
  EXPECT_EQ(caption("Penalty0"), "1 SAVE");
  EXPECT_EQ(caption("Penalty1"), "2 GOAL");
  ReplayViewer& viewer = the<ReplayViewer>("ReplayViewer");
  ASSERT_TRUE(viewer.watching());
  EXPECT_TRUE(the<Camera>("ReplayCamera").enabled());
  // The result canvas is faded out through its group rather than destroyed, so it can come back
  // when the replay ends.
  EXPECT_EQ(world().find("MatchResultCanvas")->getComponent<CanvasGroup>()->alpha, 0.0f);
  EXPECT_TRUE(shown("StopReplayButton"));
  EXPECT_FALSE(world().findObjectsOfType<SkinnedMeshRenderer>().empty());

  // In the match's stadium, with its net for the replayed ball to run into, and the menus' stadium
  // out of the way, since it stands in the same place.
  GameObject* backdrop = world().find("ReplayBackdrop");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_NE(backdrop->transform().find("Stadium"), nullptr);
  Transform* replayedBall = world().find("ReplayStage")->transform().find("Ball");
  ASSERT_NE(replayedBall, nullptr);
  const std::vector<NetCords*> nets = backdrop->getComponentsInChildren<NetCords>();
  EXPECT_EQ(nets.size(), 1u);  // all four sides in one
  // The net has to react to the ball on the replay stage, not to another object of the same name.
  for (NetCords* net : nets) EXPECT_EQ(net->ball.get(), &replayedBall->gameObject());
  EXPECT_FALSE(menuStadiumShown());

  // Framed as the match is, from 21:9 to 9:21, with the list of penalties clear of the goal.
  const Camera& replayCamera = the<Camera>("ReplayCamera");
  // Half the goal's width and its height, each widened by 0.12 for the frame: the corners checked
  // lie at x = ±3.78 and y = 2.56.
  const float outer = 3.66f + 0.12f, top = 2.44f + 0.12f;
  for (glm::ivec2 screen :
       {glm::ivec2(2520, 1080), glm::ivec2(1280, 720), glm::ivec2(720, 1280), glm::ivec2(1080, 2520)}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    loop->setScreen(screen.x, screen.y);
    loop->runFrames(1);
    // Starting from opposite extremes lets the first corner set both ends; after four corners low
    // and high span the goal on the screen.
    glm::vec2 low(1e9f), high(-1e9f);
    for (glm::vec3 corner : {glm::vec3(-outer, 0.0f, 50.0f), glm::vec3(outer, 0.0f, 50.0f),
                             glm::vec3(-outer, top, 50.0f), glm::vec3(outer, top, 50.0f)}) {
      const glm::vec2 at(replayCamera.worldToScreenPoint(corner));
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    // A margin of 4% on each side: on a screen 1280 wide the goal must stay between 51.2 and
    // 1228.8. Vertically it just has to fit.
    EXPECT_GT(low.x, 0.04f * static_cast<float>(screen.x));
    EXPECT_LT(high.x, 0.96f * static_cast<float>(screen.x));
    EXPECT_GT(low.y, 0.0f);
    EXPECT_LT(high.y, static_cast<float>(screen.y));
    for (const char* button : {"Penalty0", "Penalty1"}) {
      const Rect r = world().find(button)->getComponent<RectTransform>()->screenRect();
      // Two boxes are clear of each other when one lies wholly beyond the other along at least one
      // axis.
      const bool apart = r.max().x < low.x || r.min.x > high.x || r.max().y < low.y || r.min.y > high.y;
      EXPECT_TRUE(apart) << button << " covers the goal";
    }
  }
  // Back to the usual size before the replay is timed and more buttons are tapped.
  loop->setScreen(1280, 720);

  // In slow motion the kick, a second into the recording, comes only after about three seconds.
  loop->simulate(2.0);
  GameObject* ball = nullptr;
  // Looked up by parent as well as by name, since a search for "Ball" alone could return one that
  // is not on the replay stage.
  for (const auto& o : world().objects())
    if (o->name == "Ball" && o->transform().parent() &&
        o->transform().parent()->gameObject().name == "ReplayStage")
      ball = o.get();
  ASSERT_NE(ball, nullptr);
  // At about a third of full speed, two seconds of watching cover some two thirds of a second of
  // recording, short of the kick at one second. The comparison also shows that the stage keeps the
  // match's coordinates.
  EXPECT_LT(glm::distance(ball->transform().position(), ballAtKick), 0.05f) << "still before the kick";
  // The replay has to end by itself; the limit is twelve seconds at 60 frames a second.
  ASSERT_TRUE(loop->runUntil([&] { return !viewer.watching(); }, 60 * 12));
  EXPECT_EQ(world().find("MatchResultCanvas")->getComponent<CanvasGroup>()->alpha, 1.0f);
  EXPECT_EQ(world().find("ReplayStage"), nullptr);
  EXPECT_EQ(world().find("ReplayBackdrop"), nullptr) << "only shown with a replay";
  EXPECT_TRUE(menuStadiumShown());
  // The one comes from finishing the match; a higher count would mean that the replay had been
  // taken for another match.
  EXPECT_EQ(manager().playStats[1], stats[1] + 1) << "watching counts nothing again";

  // Going on in the middle of a replay leaves no stadium switched off behind it.
  ASSERT_TRUE(tapUi("WatchAgainButton"));
  ASSERT_TRUE(viewer.watching());
  // Leaves while the replay is running, so the menu stadium must be restored by the way out and
  // not just by the replay reaching its end.
  ASSERT_TRUE(tapUi("NextButton"));
  ASSERT_NE(scene(), "Match Result");
  EXPECT_TRUE(menuStadiumShown());
}

}  // namespace
}  // namespace sh
