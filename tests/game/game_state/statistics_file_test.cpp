/*
 * Pins the statistics file to an exact byte layout and checks what the game does with short, long
 * and damaged files. The expected bytes are assembled by hand rather than by the encoder, so a
 * mistake shared by encoder and decoder still shows. The tests place a file in the temporary
 * folder, boot the game and read the manager's counters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/app_env.h"
#include "game/game_state/statistics_file.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

// SaveData holding 1..10, written out by hand from the stream layout.
std::vector<uint8_t> fixtureBytes() {
  std::vector<uint8_t> b = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  // One length byte is enough for strings shorter than 128; the format spreads longer lengths over
  // several bytes.
  auto str = [&](const std::string& s) {
    b.push_back(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
  };
  auto i32 = [&](int32_t v) {
    // Lowest byte first, so 10 becomes 0A 00 00 00. The cast to unsigned makes the shift work on
    // the plain bits.
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
  };
  b.push_back(12);  // BinaryLibrary
  i32(2);
  str(statistics_file::kLibraryName);
  b.push_back(5);  // ClassWithMembersAndTypes
  i32(1);
  str("PauseManagerPersistent+SaveData");
  i32(1);
  str("savedPlayStats");
  b.push_back(7);  // PrimitiveArray
  b.push_back(8);  // Int32
  i32(2);
  b.push_back(9);  // MemberReference
  // The member does not hold the array itself but its object id, 3, which must match the id in the
  // array record that follows.
  i32(3);
  b.push_back(15);  // ArraySinglePrimitive
  i32(3);
  i32(10);
  b.push_back(8);
  for (int v = 1; v <= 10; ++v) i32(v);
  b.push_back(11);  // MessageEnd
  return b;
}

class StatisticsFileTest : public test::GameTest {
 protected:
  std::string path() { return dir.file("MySaveData.dat"); }
  bool damagedCopyKept() {
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename().string().rfind("MySaveData.dat.damaged", 0) == 0) return true;
    return false;
  }
};

TEST_F(StatisticsFileTest, SaveWritesTheStreamByteForByteAndLoadReadsItBack) {
  boot();
  for (int i = 0; i < 10; ++i) manager().playStats[static_cast<size_t>(i)] = i + 1;
  manager().SaveGame();
  EXPECT_TRUE(log.contains("Game data saved!"));
  EXPECT_EQ(readFile(path()), fixtureBytes());
  boot();  // a restart reads what the first run saved
  EXPECT_TRUE(log.contains("Game data loaded!"));
  EXPECT_EQ(manager().playStats, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(StatisticsFileTest, ShortArrayIsPaddedLongerOneKeepsItsLength) {
  writeFile(path(), statistics_file::encode({5, 6, 7}));
  boot();
  // Three stored counters keep their places and zeros fill up to ten. Twelve are not cut down, so
  // no counter is lost on the next save.
  EXPECT_EQ(manager().playStats, (std::vector<int32_t>{5, 6, 7, 0, 0, 0, 0, 0, 0, 0}));
  writeFile(path(), statistics_file::encode(std::vector<int32_t>(12, 1)));
  boot();
  EXPECT_EQ(manager().playStats.size(), 12u);
}

TEST_F(StatisticsFileTest, DamagedFilesAreKeptBesideAndPlayStartsFromZeros) {
  std::vector<uint8_t> good = fixtureBytes();
  std::vector<uint8_t> wrongRoot = statistics_file::encode({1});
  std::string cls = "PauseManagerPersistent+SaveData";
  // Changing one letter of the class name keeps its length, so the stream still reads correctly up
  // to the point where the name is compared.
  auto at = std::search(wrongRoot.begin(), wrongRoot.end(), cls.begin(), cls.end());
  *(at + 1) = 'X';
  // Cutting 9 bytes removes the end record and two 4-byte values, so the array announces ten
  // numbers but holds eight. Cutting 1 byte leaves the array whole and drops only the end record.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"truncated in the array", std::vector<uint8_t>(good.begin(), good.end() - 9)},
      {"truncated before the end record", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"another root type", wrongRoot},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shutdown();  // the last run's preference writes land before its folder goes
    std::filesystem::remove_all(dir.path());
    // An empty folder for each case ensures that a damaged copy found later was made by this boot.
    std::filesystem::create_directories(dir.path());
    writeFile(path(), c.bytes);
    int errorsBefore = log.errors();
    boot();
    EXPECT_EQ(manager().playStats, std::vector<int32_t>(10, 0));
    EXPECT_GT(log.errors(), errorsBefore);
    EXPECT_TRUE(damagedCopyKept());
    EXPECT_FALSE(std::filesystem::exists(path()));
  }
}

TEST_F(StatisticsFileTest, PreferencesSurviveARestart) {
  boot();
  // The keys are spelled out, so a renamed key, which would lose players' saved values, fails
  // here.
  AppEnv::prefs().setInt("myCoins", 250);
  AppEnv::prefs().setString("glovesStatusGkpW", "11000000000000000000");
  AppEnv::prefs().setInt("soundStatus", 0);
  AppEnv::prefs().setInt("tutorialShown", 1);  // never flushed: the quit writes it
  boot();
  EXPECT_EQ(manager().myCoins, 250);
  EXPECT_EQ(manager().glovesStatus, "11000000000000000000");
  EXPECT_FALSE(manager().soundStatus);
  EXPECT_TRUE(manager().tutorialShown);
}

}  // namespace
}  // namespace sh
