#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "tests/engine/platform/temp_dir.h"

namespace sh {
namespace {

class PreferencesTest : public test::TempDirTest {
 protected:
  std::string file() const { return path("prefs.json"); }
  Preferences reopen() const {
    Preferences p(file());
    p.load();
    return p;
  }
};

TEST_F(PreferencesTest, ValuesSurviveARestartAndKeepTheirType) {
  {
    Preferences p = reopen();
    EXPECT_EQ(p.getInt("myCoins", 0), 0);
    EXPECT_EQ(p.getString("glovesStatusGkpW", "1000"), "1000");
    EXPECT_FALSE(p.hasKey("myCoins"));
    p.setInt("myCoins", 250);
    p.setInt("low", INT_MIN);
    p.setInt("high", INT_MAX);
    p.setString("glovesStatusGkpW", "11000000000000000000");
    p.setString("empty", "");
    p.setString("odd", "quote\" back\\slash \xc3\xa9 \n");
    EXPECT_TRUE(p.dirty());
    ASSERT_TRUE(p.save());
    EXPECT_FALSE(p.dirty());
  }
  LogCapture log;
  const Preferences p = reopen();
  EXPECT_EQ(log.errors(), 0);
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(p.getInt("myCoins", 0), 250);
  EXPECT_EQ(p.getInt("low", 0), INT_MIN);
  EXPECT_EQ(p.getInt("high", 0), INT_MAX);
  EXPECT_EQ(p.getString("glovesStatusGkpW", ""), "11000000000000000000");
  EXPECT_TRUE(p.hasKey("empty"));
  EXPECT_EQ(p.getString("empty", "def"), "");
  EXPECT_EQ(p.getString("odd", ""), "quote\" back\\slash \xc3\xa9 \n");
  EXPECT_EQ(p.getInt("soundStatus", 1), 1);

  // An int read as a string, and the reverse, give the default.
  EXPECT_EQ(p.getString("myCoins", "def"), "def");
  EXPECT_EQ(p.getInt("glovesStatusGkpW", -1), -1);
  EXPECT_EQ(p.getInt("empty", 7), 7);
}

TEST_F(PreferencesTest, OverwritingChangesTheType) {
  Preferences p = reopen();
  p.setInt("k", 3);
  p.setString("k", "three");
  EXPECT_EQ(p.getInt("k", 0), 0);
  EXPECT_EQ(p.getString("k", ""), "three");
}

TEST_F(PreferencesTest, SaveWritesOnlyWhenSomethingChanged) {
  Preferences p = reopen();
  EXPECT_TRUE(p.save());
  EXPECT_FALSE(fileExists(file()));

  p.setInt("a", 1);
  ASSERT_TRUE(p.save());
  writeRaw(file(), "{\"a\": 2}");
  EXPECT_TRUE(p.save());
  EXPECT_EQ(reopen().getInt("a", 0), 2);
}

TEST_F(PreferencesTest, FailedSaveKeepsChangesForTheNextTry) {
  const std::string dir = path("later");
  Preferences p(dir + "/prefs.json");
  p.load();
  p.setInt("myCoins", 40);
  {
    LogCapture log;
    EXPECT_FALSE(p.save());
    EXPECT_EQ(log.errors(), 1);
  }
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(p.getInt("myCoins", 0), 40);

  std::filesystem::create_directory(dir);
  EXPECT_TRUE(p.save());
  EXPECT_FALSE(p.dirty());
  Preferences again(dir + "/prefs.json");
  again.load();
  EXPECT_EQ(again.getInt("myCoins", 0), 40);
}

TEST_F(PreferencesTest, DeleteAllThenSaveReadsBackAsDefaults) {
  Preferences p = reopen();
  p.setInt("myCoins", 9);
  p.setString("glovesStatusGkpW", "11");
  p.setInt("other", 1);
  ASSERT_TRUE(p.save());

  p.deleteKey("other");
  EXPECT_FALSE(p.hasKey("other"));
  p.deleteAll();
  EXPECT_TRUE(p.dirty());
  EXPECT_FALSE(p.hasKey("myCoins"));
  ASSERT_TRUE(p.save());

  LogCapture log;
  const Preferences q = reopen();
  EXPECT_EQ(log.errors(), 0);
  EXPECT_EQ(q.getInt("myCoins", 0), 0);
  EXPECT_EQ(q.getString("glovesStatusGkpW", "10"), "10");
  EXPECT_FALSE(q.hasKey("other"));
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  const std::vector<std::string> damaged = {
      std::string("\x00\xff\x13garbage", 10), "", "{\"myCoins\": 5", "[1, 2, 3]", "\"text\"", "12"};
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    writeRaw(file(), bytes);

    LogCapture log;
    Preferences p = reopen();
    ASSERT_EQ(log.errors(), 1);
    EXPECT_NE(log.lines()[0].text.find(file()), std::string::npos);
    EXPECT_EQ(readRaw(file() + ".damaged"), bytes);
    EXPECT_FALSE(fileExists(file()));
    EXPECT_EQ(p.getInt("myCoins", 0), 0);
    EXPECT_FALSE(p.dirty());

    p.setInt("myCoins", 1);
    ASSERT_TRUE(p.save());
    EXPECT_EQ(reopen().getInt("myCoins", 0), 1);
  }
}

TEST_F(PreferencesTest, UnreadableValuesAreSkippedAndTheFileIsRepaired) {
  const std::string original =
      R"({"myCoins": 12, "name": "x", "float": 1.5, "bool": true, "null": null, "list": [1],)"
      R"( "tooBig": 2147483648, "tooSmall": -2147483649, "max": 2147483647, "min": -2147483648})";
  writeRaw(file(), original);
  {
    LogCapture log;
    const Preferences p = reopen();
    EXPECT_EQ(log.errors(), 7);  // six values, then the file being moved aside
    EXPECT_EQ(p.getInt("myCoins", 0), 12);
    EXPECT_EQ(p.getString("name", ""), "x");
    EXPECT_EQ(p.getInt("max", 0), INT_MAX);
    EXPECT_EQ(p.getInt("min", 0), INT_MIN);
    for (const char* key : {"float", "bool", "null", "list", "tooBig", "tooSmall"}) {
      EXPECT_FALSE(p.hasKey(key)) << key;
      EXPECT_EQ(p.getInt(key, -7), -7) << key;
    }
    EXPECT_FALSE(p.dirty());
  }
  EXPECT_EQ(readRaw(file() + ".damaged"), original);

  LogCapture log;
  const Preferences p = reopen();
  EXPECT_EQ(log.errors(), 0);
  EXPECT_EQ(p.getInt("myCoins", 0), 12);
  EXPECT_FALSE(p.hasKey("float"));
}

TEST_F(PreferencesTest, StringThatIsNotUtf8DoesNotBlockSaving) {
  Preferences p = reopen();
  p.setString("name", "a\xff");
  p.setInt("myCoins", 3);
  ASSERT_TRUE(p.save());
  const Preferences q = reopen();
  EXPECT_EQ(q.getString("name", ""), "a\xef\xbf\xbd");
  EXPECT_EQ(q.getInt("myCoins", 0), 3);
}

}  // namespace
}  // namespace sh
