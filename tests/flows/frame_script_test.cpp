/*
 * Checks the frame script twice: first the parser alone, on text, then a parsed script steering a
 * booted game. In the second part the script is asked before each frame what is due, the loop then
 * runs that frame, and the test notes at which frame the picture and the quit came. Those notes
 * are compared with the frame at which the new scene was first seen.
 */
#include "app/frame_script.h"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace sh::test {
namespace {

TEST(FrameScriptParseTest, BadLinesAreRefusedByNumberWithTheReason) {
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"10 tap", "line 1: \"tap\" takes one word after it"},
      {"# fine\n\n10 quit now", "line 3: \"quit\" takes nothing after it"},
      {"ten tap PlayButton", "line 1: expected a frame number, or a scene and a number of frames"},
      {"-5 quit", "line 1: expected a frame number, or a scene and a number of frames"},
      {"\"Main Menu 5 quit", "line 1: a quote is not closed"},
      {"5 jump", "line 1: unknown action \"jump\" (tap, screenshot or quit)"},
      {"\"Main Menu\" 5", "line 1: no action"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(FrameScript::parse(c.text, why)) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
  std::string why;
  // One text covers a trailing comment, a Windows line end, a quoted argument with a space and
  // both ways of giving a frame, with and without a scene.
  auto ok = FrameScript::parse("12 screenshot \"a b.png\"  # first\r\n\"Main Menu\" 3 tap PlayButton\n", why);
  ASSERT_TRUE(ok) << why;
  ASSERT_EQ(ok->steps().size(), 2u);
  EXPECT_EQ(ok->steps()[0].argument, "a b.png");
  EXPECT_EQ(ok->steps()[1].scene, "Main Menu");
  EXPECT_EQ(ok->steps()[1].frame, 3);
}

using FrameScriptTest = GameTest;

// Frames count from the scene's first frame; a tap presses for one frame, as a finger does.
TEST_F(FrameScriptTest, TapsAndPicturesComeAtTheirFramesInTheirScenes) {
  boot();
  ASSERT_EQ(scene(), "Main Menu");
  std::string why;
  auto script = FrameScript::parse(
      "\"Main Menu\" 650 tap PlayButton\n"
      "\"Main Menu\" 651 tap NoSuchButton\n"
      "\"Team Selection\" 5 screenshot team.png\n"
      "\"Team Selection\" 6 quit\n",
      why);
  ASSERT_TRUE(script) << why;
  // frameCount + 1 is the number of the frame about to run; -1 means not seen yet.
  long long shotAt = -1, quitAt = -1, menuFrom = world().time().frameCount + 1, teamFrom = -1;
  for (int i = 0; i < 800 && quitAt < 0; ++i) {
    // Must come before runFrames: the script decides for the coming frame, and shotsDue and
    // quitDue are read for that same frame.
    script->beforeFrame(world());
    const long long now = world().time().frameCount + 1;
    if (!script->shotsDue().empty()) {
      EXPECT_EQ(script->shotsDue(), std::vector<std::string>{"team.png"});
      shotAt = now;
    }
    if (script->quitDue()) quitAt = now;
    loop->runFrames(1);
    // Read after the frame has run, so + 1 names the next frame, the scene's frame 0. With
    // teamFrom at 700 the picture is due at 705 and the quit at 706.
    if (teamFrom < 0 && scene() == "Team Selection") teamFrom = world().time().frameCount + 1;
  }
  ASSERT_GT(teamFrom, 0) << "PLAY was not pressed";
  EXPECT_GE(teamFrom, menuFrom + 650);
  EXPECT_EQ(shotAt, teamFrom + 5);
  EXPECT_EQ(quitAt, teamFrom + 6);
  // The failed tap is logged with its script line and does not stop the steps after it.
  EXPECT_NE(log.joined().find("Script line 2: nothing named \"NoSuchButton\" on screen to tap"),
            std::string::npos);
}

}  // namespace
}  // namespace sh::test
