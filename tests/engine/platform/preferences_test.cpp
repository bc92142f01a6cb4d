/*
 * Drives the preference store through real files in a temporary directory and checks both what it
 * returns and what it leaves on disk. Most tests set values, save, then read the same path with a
 * second store, so that only the file can carry the result across. Others write raw bytes first
 * and look at how loading copes: the log, the bytes kept under ".damaged", and the values that
 * remain. An error count covers what happened while its LogCapture was alive, so where that object
 * is created matters as much as the calls after it.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "tests/engine/platform/temp_dir.h"

namespace sh {
namespace {

class PreferencesTest : public test::TempDirTest {
 protected:
  std::string file() const { return path("prefs.json"); }
  // Stands for a restart: a new store on the same path, loaded before it is handed back. It shares
  // no memory with earlier stores, so unsaved changes in those are not seen here.
  Preferences reopen() const {
    Preferences p(file());
    p.load();
    return p;
  }
};

TEST_F(PreferencesTest, ValuesSurviveARestartAndKeepTheirType) {
  {
    // The block ends this store's life before the second one loads. No file exists yet, so the
    // first reads must give the caller's defaults.
    Preferences p = reopen();
    EXPECT_EQ(p.getInt("myCoins", 0), 0);
    EXPECT_EQ(p.getString("glovesStatusGkpW", "1000"), "1000");
    EXPECT_FALSE(p.hasKey("myCoins"));
    p.setInt("myCoins", 250);
    p.setInt("low", INT_MIN);
    p.setInt("high", INT_MAX);
    // Looks like a number but was set as a string, and must stay one: getInt on it gives the
    // default further down.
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
  // A stored empty string is a value, not an absent key, so the default must not replace it.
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
  // A key holds one value of one type. The 3 is gone once the string is set, so getInt falls back
  // to 0.
  EXPECT_EQ(p.getInt("k", 0), 0);
  EXPECT_EQ(p.getString("k", ""), "three");
}

TEST_F(PreferencesTest, SaveWritesOnlyWhenSomethingChanged) {
  Preferences p = reopen();
  EXPECT_TRUE(p.save());
  // Nothing was set, so save reports success without creating a file.
  EXPECT_FALSE(fileExists(file()));

  p.setInt("a", 1);
  ASSERT_TRUE(p.save());
  // Changes the file behind the store's back as a probe. The store still holds 1, so if the next
  // save wrote anything, the 2 read at the end would be 1 again.
  writeRaw(file(), "{\"a\": 2}");
  EXPECT_TRUE(p.save());
  EXPECT_EQ(reopen().getInt("a", 0), 2);
}

// Counts the store's own file's writes (not its copy's); writes at once.
class CountingWriter : public FileWriter {
 public:
  void write(const std::string& path, std::string content, Done done) override {
    // Counting goes by the end of the path, so it works only for stores whose file bears this
    // name.
    if (path.ends_with("prefs.json")) ++writes;
    inner_.write(path, std::move(content), std::move(done));
  }
  // Nothing is ever queued here: write passes straight to the synchronous writer, so there is
  // nothing to wait for.
  void flush() override {}
  int writes = 0;

 private:
  SyncFileWriter inner_;
};

TEST_F(PreferencesTest, SettingTheValueAKeyHoldsIsNoChange) {
  // Shared, so the test can still read the count after handing the writer to the store.
  auto writer = std::make_shared<CountingWriter>();
  Preferences p(file(), writer);
  p.load();
  p.setInt("soundStatus", 1);
  p.setString("glovesStatusGkpW", "10");
  ASSERT_TRUE(p.save());
  ASSERT_EQ(writer->writes, 1);

  // What every scene load does: the same values again, then a flush.
  for (int i = 0; i < 3; ++i) {
    p.setInt("soundStatus", 1);
    p.setString("glovesStatusGkpW", "10");
    // Deleting a key that is not there must not mark the store dirty either.
    p.deleteKey("absent");
    EXPECT_FALSE(p.dirty());
    EXPECT_TRUE(p.save());
  }
  EXPECT_EQ(writer->writes, 1);

  // A new value, and the same digits under the other type, are changes.
  p.setInt("soundStatus", 0);
  EXPECT_TRUE(p.dirty());
  p.save();
  p.setString("soundStatus", "0");
  EXPECT_TRUE(p.dirty());
  p.save();
  // One write from the first save, one for the int 0 and one for the string "0"; the three
  // repeated rounds add none.
  EXPECT_EQ(writer->writes, 3);
  EXPECT_EQ(reopen().getString("soundStatus", ""), "0");
}

TEST_F(PreferencesTest, FailedSaveKeepsChangesForTheNextTry) {
  // The directory is not created yet, which is what makes the first save fail.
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
  // No value is set again before this retry. It has something to write only because the failed
  // save left the store dirty.
  EXPECT_TRUE(p.save());
  EXPECT_FALSE(p.dirty());
  // reopen() reads a different path, so the second store is built by hand.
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
  // A store emptied on purpose must load without complaint, unlike the zero-byte file in the
  // damaged cases.
  EXPECT_EQ(log.errors(), 0);
  EXPECT_EQ(q.getInt("myCoins", 0), 0);
  EXPECT_EQ(q.getString("glovesStatusGkpW", "10"), "10");
  EXPECT_FALSE(q.hasKey("other"));
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The first entry gives its length, 10, because it begins with a zero byte and would otherwise
  // end there. The last three are valid JSON but not objects, so parsing alone does not make a
  // file acceptable.
  const std::vector<std::string> damaged = {
      std::string("\x00\xff\x13garbage", 10), "", "{\"myCoins\": 5", "[1, 2, 3]", "\"text\"", "12"};
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    // Each round ends with a save, which also writes a copy. Left in place, that copy would
    // restore myCoins as 1 in the next round, where 0 is expected.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    writeRaw(file(), bytes);

    LogCapture log;
    Preferences p = reopen();
    // Stops the test on a wrong count, since the next line indexes the first log entry.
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

// What the player earned outlives a damaged file: every save writes a copy beside it, read back and
// put in place when the file itself cannot be read.
TEST_F(PreferencesTest, ADamagedFileIsReadBackFromTheCopyOfTheLastSave) {
  Preferences p = reopen();
  p.setInt("myCoins", 120);
  p.setString("glovesStatusGkpW", "1101");
  ASSERT_TRUE(p.save());
  ASSERT_EQ(readRaw(copyPathOf(file())), readRaw(file())) << "the copy holds the same store";

  // Cuts the file short and leaves the copy alone. The 1 differs from the saved 120, so a value
  // salvaged from the damaged text would show.
  writeRaw(file(), "{\"myCoins\": 1");
  {
    LogCapture log;
    Preferences back = reopen();
    EXPECT_EQ(back.getInt("myCoins", 0), 120);
    EXPECT_EQ(back.getString("glovesStatusGkpW", ""), "1101");
    EXPECT_EQ(log.errors(), 1) << "the damage is reported";
    EXPECT_TRUE(log.contains("Preferences read from the copy " + copyPathOf(file())));
    EXPECT_EQ(readRaw(file() + ".damaged"), "{\"myCoins\": 1") << "and the damaged file kept";
  }
  LogCapture quiet;
  EXPECT_EQ(reopen().getInt("myCoins", 0), 120) << "the file is whole again";
  EXPECT_EQ(quiet.errors(), 0);

  // Both damaged: the store starts empty, as without a copy.
  writeRaw(file(), "[");
  writeRaw(copyPathOf(file()), "[");
  LogCapture log;
  EXPECT_EQ(reopen().getInt("myCoins", 0), 0);
  EXPECT_EQ(log.errors(), 1);
}

// Repeats open and close around inner: nested(2, "[", "]", "") gives "[[]]".
std::string nested(int levels, const std::string& open, const std::string& close, const std::string& inner) {
  std::string text;
  text.reserve(levels * (open.size() + close.size()) + inner.size());
  for (int i = 0; i < levels; ++i) text += open;
  text += inner;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

// Files that no store of ours writes: too deep to walk safely, too big to read at every start.
TEST_F(PreferencesTest, FileTooDeepOrTooBigIsDamaged) {
  const std::string keep = R"("myCoins": 5, )";
  const std::string filler = R"(, "pad": ")";
  // Builds an object of exactly size bytes. The head takes 23 and the closing quote and brace 2,
  // so size 100 gets 75 fill characters. A size below 25 would wrap the unsigned subtraction.
  auto ofSize = [&](size_t size) {
    const std::string head = "{" + keep + filler.substr(2);
    return head + std::string(size - head.size() - 2, 'x') + "\"}";
  };
  struct Case {
    const char* name;
    std::string bytes;
    bool damaged;
  };
  // The outer object counts as a level too, so limit - 1 arrays inside it reach the limit exactly
  // and limit arrays go one past it.
  const int limit = Preferences::kMaxDepth;
  const std::vector<Case> cases = {
      {"arrays 70000 deep", "{" + keep + R"("a": )" + nested(70000, "[", "]", "") + "}", true},
      {"objects 100000 deep", nested(100000, R"({"a": )", "}", "1"), true},
      {"at the depth limit", "{" + keep + R"("a": )" + nested(limit - 1, "[", "]", "") + "}", false},
      {"one past the depth limit", "{" + keep + R"("a": )" + nested(limit, "[", "]", "") + "}", true},
      {"at the size limit", ofSize(Preferences::kMaxFileBytes), false},
      {"one byte past the size limit", ofSize(Preferences::kMaxFileBytes + 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    writeRaw(file(), c.bytes);

    LogCapture log;
    const Preferences p = reopen();
    if (c.damaged) {
      ASSERT_EQ(log.errors(), 1);
      EXPECT_NE(log.lines()[0].text.find("is damaged"), std::string::npos);
      EXPECT_EQ(readRaw(file() + ".damaged"), c.bytes);
      EXPECT_EQ(p.getInt("myCoins", 0), 0);
    } else {
      // Only the value is checked here, not the log: in the depth case "a" holds an array, which
      // is reported as unreadable though the file as a whole is accepted.
      EXPECT_EQ(p.getInt("myCoins", 0), 5);
    }
  }
}

// The log shows the start of a value that cannot be read, as its JSON text, without writing out all of it.
TEST_F(PreferencesTest, UnreadableValueIsShownByItsFirstCharacters) {
  nlohmann::json wide = nlohmann::json::array();
  for (int i = 0; i < 100000; ++i) wide.push_back(i);
  const std::vector<nlohmann::json> values = {
      nlohmann::json::parse(R"([1.5, true, null])"),
      nlohmann::json::parse(R"({"b": "quo\"te", "a": [{}, []]})"),
      nlohmann::json::parse(R"({"long key \u00e9 that goes on and on and on": 1})"),
      nlohmann::json::parse(R"([["a string longer than the preview itself, by far"]])"),
      wide,
  };
  for (const nlohmann::json& value : values) {
    // dump() writes compact text, so the first value becomes [1.5,true,null], 15 bytes, and is
    // expected whole. Only text over 40 bytes is cut and given the dots.
    std::string expected = value.dump();
    if (expected.size() > 40) expected = expected.substr(0, 40) + "...";
    SCOPED_TRACE(expected);
    writeRaw(file(), nlohmann::json{{"k", value}}.dump());
    LogCapture log;
    reopen();
    // At least one line, not exactly one, because moving the file aside is logged after the value.
    ASSERT_GE(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "Preferences file " + file() + ": key \"k\" holds " + expected +
                  ", which is neither a 32-bit integer nor a string; it reads as its default");
  }
}

TEST_F(PreferencesTest, UnreadableValuesAreSkippedAndTheFileIsRepaired) {
  // tooBig and tooSmall lie one step outside the 32-bit range, while max and min are its ends and
  // must be kept.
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
    // Loading has already written the repaired file, so dropping six values leaves nothing to
    // save. The second reopen, with no save in between, finds no errors.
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
  // The lone byte 0xff is not valid UTF-8 and comes back as the three bytes of U+FFFD, the
  // replacement character. The rest of the string and the other key are kept.
  EXPECT_EQ(q.getString("name", ""), "a\xef\xbf\xbd");
  EXPECT_EQ(q.getInt("myCoins", 0), 3);
}

}  // namespace
}  // namespace sh
