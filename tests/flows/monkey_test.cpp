// The monkey probe itself: it gets home after its random input, it notices what it is there to
// notice, and its look at the stored files tells good files from bad ones.
#include <gtest/gtest.h>

#include "app/monkey.h"
#include "app/monkey_files.h"
#include "engine/ui/selectable.h"
#include "game/game_state/statistics_file.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

class MonkeyTest : public test::GameTest {
 protected:
  // The seed is fixed so that the random input is the same on each run.
  AppOptions monkey(long long frames) {
    AppOptions o;
    o.monkey = frames;
    o.seed = 11;
    return o;
  }
  // The pointer is not checked, so boot with the monkey options first.
  Monkey& probe() { return *world().system<Monkey>(); }
  bool runUntilDone(long long maxFrames) {
    return loop->runUntil([&] { return probe().done(); }, maxFrames);
  }
};

TEST_F(MonkeyTest, AfterItsRandomInputTheGameIsBroughtHomeAndTheRunEnds) {
  boot(monkey(600));
  // Only 600 frames are random input; the much larger limit leaves time for the way back to the
  // main menu.
  ASSERT_TRUE(runUntilDone(30000));
  EXPECT_NE(log.joined().find("Monkey: back on the main menu with "), std::string::npos) << log.joined();
  EXPECT_EQ(scene(), "Main Menu");
  EXPECT_TRUE(AppEnv::quitRequested());
  // Findings are allowed here, since random input may turn some up; what must hold is that the
  // exit code agrees with them.
  EXPECT_EQ(AppEnv::exitCode(), probe().findings().empty() ? 0 : Monkey::kStuckExitCode);
}

TEST_F(MonkeyTest, APlayButtonThatCannotBePressedIsAStuckState) {
  // A single random frame, so the run soon turns to the way home, where it needs the button
  // disabled below.
  boot(monkey(1));
  for (Selectable* s : world().findObjectsOfType<Selectable>(true))
    if (s->gameObject().name == "PlayButton") s->interactable = false;
  ASSERT_TRUE(runUntilDone(600));
  ASSERT_EQ(probe().findings().size(), 1u);
  // rfind from position 0 giving 0 means the text starts with these words; what follows them is
  // free.
  EXPECT_EQ(probe().findings()[0].rfind("PLAY does not answer", 0), 0u) << probe().findings()[0];
  EXPECT_EQ(AppEnv::exitCode(), Monkey::kStuckExitCode);
}

TEST_F(MonkeyTest, StoredFilesAreCheckedAsTheGameReadsThem) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    size_t problems;
  };
  // Made by the game's own encoder, so the good case follows the real format and the truncated one
  // differs from it only by its last three bytes.
  const std::vector<uint8_t> stats = statistics_file::encode(std::vector<int32_t>(10, 1));
  const Case cases[] = {
      {"nothing stored yet", {}, 0},
      {"good files",
       {{"prefs.json", "{\"myCoins\": 5}"}, {"MySaveData.dat", {stats.begin(), stats.end()}}},
       0},
      {"preferences not an object", {{"prefs.json", "[1]"}}, 1},
      {"truncated statistics", {{"MySaveData.dat", {stats.begin(), stats.end() - 3}}}, 1},
      {"a kept damaged copy and a temporary file",
       {{"prefs.json.damaged", "x"}, {"prefs.json.tmp-1-0", ""}},
       2},
  };
  // Each case gets its own directory, so no file of an earlier case adds to the count. The last
  // case expects 2 because each leftover counts by itself, even the empty temporary file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir data;
    for (const auto& [name, bytes] : c.files) writeFile(data.file(name), {bytes.begin(), bytes.end()});
    EXPECT_EQ(storedFileProblems(data.path()).size(), c.problems);
  }
}

}  // namespace
}  // namespace sh
