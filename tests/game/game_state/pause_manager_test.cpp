/*
 * Checks which objects and values outlive a scene change, and how start-up deals with an empty
 * data folder or a broken team table. The manager tests boot the game to its menu, then load
 * scenes and count log lines and file writes to see what work is repeated; the others build a bare
 * world or a runtime themselves. The write hook, the resource table and the log switch are shared
 * by the whole process, so a test that changes one puts it back.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "content/register_content.h"
#include "engine/core/resources.h"
#include "engine/platform/atomic_file.h"
#include "game/game_state/game_vars.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ManagerTest : public test::GameTest {};

TEST_F(ManagerTest, FreshInstallStartsFromDefaults) {
  boot();
  ASSERT_EQ(scene(), "Main Menu");
  PauseManagerPersistent& m = manager();
  EXPECT_EQ(m.myTeamIndex, -1);
  EXPECT_TRUE(m.soundStatus);
  EXPECT_EQ(m.levelsNum, 5);
  EXPECT_EQ(m.prizePerSaveBasic, 10);
  EXPECT_EQ(m.playStats, std::vector<int32_t>(10, 0));
  EXPECT_EQ(m.myCoins, 0);
  EXPECT_EQ(m.myGloveIndex, 0);
  EXPECT_EQ(m.glovesStatus, "10000000000000000000");
  EXPECT_FALSE(m.tutorialShown);
  EXPECT_FALSE(m.hideShotIndicator);
  EXPECT_EQ(m.teamsArr.size(), 32u);
  EXPECT_EQ(world().time().targetFrameRate, 60);
  EXPECT_TRUE(log.contains("There is no data saved for player statistics!"));
  // Either message passes: the lookup of the button must be reported, whether or not it was found.
  EXPECT_TRUE(log.contains("Ne postoji Close GDPR dugme!") || log.contains("Postoji Close GDPR dugme!"));
}

TEST_F(ManagerTest, SecondLoadOfItsSceneKeepsTheFirstManager) {
  boot();
  PauseManagerPersistent* first = &manager();
  // Values unlike the fresh ones (0, -1 and 0) would give away a manager that had been replaced or
  // set up again.
  first->myCoins = 77;
  first->myTeamIndex = 3;
  first->playStats[3] = 9;
  AppEnv::prefs().setInt("myTeamIndexSaved", 3);  // the team screen reads the choice back from here
  int loadsBefore = log.count("There is no data saved for player statistics!");
  world().loadScene("Team Selection");
  loop->runFrames(1);
  world().loadScene("Main Menu");
  loop->runFrames(1);
  EXPECT_EQ(PauseManagerPersistent::Instance(), first);
  EXPECT_EQ(world().findObjectsOfType<PauseManagerPersistent>().size(), 1u);
  EXPECT_EQ(first->myCoins, 77);
  EXPECT_EQ(first->myTeamIndex, 3);
  EXPECT_EQ(first->playStats[3], 9);
  // The copy ran none of the start-up sequence.
  EXPECT_EQ(log.count("There is no data saved for player statistics!"), loadsBefore);
}

TEST_F(ManagerTest, SceneLoadsWriteNoPreferencesUnlessSomethingChanged) {
  boot();
  AppEnv::flushToDisk();
  std::atomic<int> writes{0};
  // Counts each opening of the preference store's temporary file, and no other file; returning 0
  // lets the write go ahead.
  setWriteFault([&](WriteStep step, const std::string& file) {
    if (step == WriteStep::Open && file.find("prefs.json.tmp") != std::string::npos) ++writes;
    return 0;
  });
  const int checksBefore = log.count("Check Sound Status Finished");
  for (const char* next : {"Team Selection", "Main Menu", "Team Selection", "Main Menu"}) {
    world().loadScene(next);
    loop->runFrames(2);
  }
  AppEnv::flushToDisk();
  EXPECT_EQ(writes, 0);
  // Without this, zero writes could simply mean that the sound check never ran during the four
  // loads.
  EXPECT_GE(log.count("Check Sound Status Finished") - checksBefore, 4);

  manager().checkSound(false);
  AppEnv::flushToDisk();
  // The hook holds a reference to the local counter, so it must be gone before the test returns.
  setWriteFault(nullptr);
  EXPECT_EQ(writes, 1);
  Preferences onDisk(dir.file("prefs.json"));
  onDisk.load();
  // The fallback of 1 is the opposite of the expected 0, so a key missing from the file fails too.
  EXPECT_EQ(onDisk.getInt("soundStatus", 1), 0);
}

TEST(SingletonTest, BareManagerIsMadeOnceAndAskersShareIt) {
  test::TempDir dir;
  AppEnv::configure(dir.path());
  Log::setStderr(false);
  {
    World world;
    PauseManagerPersistent* a = PauseManagerPersistent::Instance();
    PauseManagerPersistent* b = PauseManagerPersistent::Instance();
    EXPECT_EQ(a, b);
    ASSERT_NE(world.find("PauseManagerPersistent"), nullptr);
    // Counting by name catches a second object, which find() above would not reveal.
    int named = 0;
    for (const auto& o : world.objects()) named += o->name == "PauseManagerPersistent";
    EXPECT_EQ(named, 1);
  }
  Log::setStderr(true);
}

TEST(GameVarsTest, FirstOneSurvivesLaterOnesGo) {
  World world;
  world.registerScene("A", [](World& w) { w.createObject("GameVars").addComponent<GameVars>(); });
  world.loadScene("A");
  world.flushPending();
  GameVars* first = GameVars::Instance.get();
  ASSERT_NE(first, nullptr);
  // The scene builds another GameVars on each load, so this one brings a rival that has to give
  // way to the first.
  world.loadScene("A");
  world.flushPending();
  EXPECT_EQ(GameVars::Instance.get(), first);
  EXPECT_EQ(world.findObjectsOfType<GameVars>().size(), 1u);
}

}  // namespace
}  // namespace sh

namespace sh {
namespace {

TEST(BrokenTeamTableTest, IsRefusedAtStartUpWithLineAndColumnAndTheGameQuits) {
  test::TempDir dir;
  LogCapture log;
  Log::setStderr(false);
  AppEnv::configure(dir.path());
  AppEnv::prefs().setInt(ConsentStore::kTermsAcceptedKey,
                         1);  // on to the menu, whose manager reads the table
  AppOptions options;
  options.headless = true;
  GameRuntime runtime(options);
  std::shared_ptr<TextAsset> shipped = Resources::load<TextAsset>(kTeamTablePath);
  ASSERT_NE(shipped, nullptr);
  std::string text = shipped->text;
  // Replaces the text between the first two commas: "A,50,Unlocked" has them at 1 and 4, so 4 - 1
  // - 1 = 2 characters from position 2 become "strong".
  text.replace(text.find(',') + 1, text.find(',', text.find(',') + 1) - text.find(',') - 1, "strong");
  Resources::registerAsset<TextAsset>(kTeamTablePath, std::make_shared<TextAsset>(TextAsset{"teams", text}));
  runtime.start();
  HeadlessLoop loop(runtime.world());
  loop.runFrames(3);
  EXPECT_TRUE(AppEnv::quitRequested());
  EXPECT_EQ(AppEnv::exitCode(), 2);
  // The edited field is the second in its row, so columns are counted from 0.
  EXPECT_NE(log.joined().find("line 1, column 1"), std::string::npos) << log.joined();
  EXPECT_TRUE(log.contains("The team table is broken; the game cannot start."));
  EXPECT_TRUE(PauseManagerPersistent::Instance()->teamsArr.empty());
  // Later tests in this process load the same path and need the good table.
  Resources::registerAsset<TextAsset>(kTeamTablePath, shipped);
  Log::setStderr(true);
}

}  // namespace
}  // namespace sh
