/*
 * Checks that starting up on a directory removes leftovers of interrupted saves and keeps the
 * stored preferences, and that a flush writes changes no save has covered yet.
 */
#include "engine/platform/app_env.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "tests/engine/platform/temp_dir.h"

namespace sh {
namespace {

using AppEnvTest = test::TempDirTest;

TEST_F(AppEnvTest, StartClearsKilledWritesAndFlushPutsEveryChangeOnDisk) {
  writeRaw(path("prefs.json"), R"({"myCoins": 7})");
  writeRaw(path("prefs.json.tmp-2147483646-4"), R"({"myCo)");
  {
    LogCapture log;
    AppEnv::configure(dir_.string());
    EXPECT_TRUE(log.contains("Removed 1 temporary files of interrupted saves from " + dir_.string()));
    EXPECT_EQ(log.errors(), 0);
  }
  EXPECT_EQ(entryCount(), 1);
  EXPECT_EQ(AppEnv::prefs().getInt("myCoins", 0), 7);

  // One change flushed at once, one left for the next flush (as "tutorialShown" is).
  AppEnv::prefs().setInt("myCoins", 8);
  AppEnv::prefs().save();
  AppEnv::prefs().setInt("tutorialShown", 1);
  EXPECT_TRUE(AppEnv::flushToDisk());
  // A second Preferences reads the file anew, so the values come from disk and not from memory.
  Preferences onDisk(path("prefs.json"));
  onDisk.load();
  EXPECT_EQ(onDisk.getInt("myCoins", 0), 8);
  EXPECT_EQ(onDisk.getInt("tutorialShown", 0), 1);
  // AppEnv is reached through static calls and not owned by the test, so it is shut down
  // explicitly.
  AppEnv::shutdown();
}

}  // namespace
}  // namespace sh
