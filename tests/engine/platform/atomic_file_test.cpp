/*
 * Exercises whole-file replacement, reading, moving aside and stale-file cleanup against real
 * files in a directory made fresh for each test. The central tool is a process-wide hook, set
 * through setWriteFault, which is called with the step and a path before that step acts. Returning
 * 0 lets the step go on, and returning an errno value makes it fail. Tests use it to look at the
 * target in mid-write, to fail a chosen step and to learn temporary names. Counting directory
 * entries afterwards shows whether a temporary file stayed behind.
 */
#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "tests/engine/platform/temp_dir.h"

namespace sh {
namespace {

using AtomicFileTest = test::TempDirTest;

TEST_F(AtomicFileTest, WriteReplacesContentAndLeavesOnlyTheTarget) {
  const std::string file = path("data.bin");
  ASSERT_TRUE(writeFileAtomic(file, std::string_view("old content that is longer")));
  // Zero bytes and 0xff show that the content is handled as binary. It is also shorter than the 26
  // bytes it replaces, so a tail of the old content would show in the comparison.
  const std::vector<uint8_t> bytes = {0, 1, 2, 0xff, 0, 42};
  std::string error;
  ASSERT_TRUE(writeFileAtomic(file, bytes, &error)) << error;

  const auto read = readFileBytes(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, bytes);
  EXPECT_EQ(entryCount(), 1);

  // Empty content is a valid write: the file is there with no bytes, which differs from the
  // missing value that an unreadable file gives.
  ASSERT_TRUE(writeFileAtomic(file, std::string_view()));
  EXPECT_TRUE(readFileBytes(file)->empty());
}

TEST_F(AtomicFileTest, FailedWriteReportsAndLeavesNothingBehind) {
  std::string error;
  EXPECT_FALSE(writeFileAtomic(path("missing/dir/file.json"), std::string_view("x"), &error));
  EXPECT_FALSE(error.empty());
  // A write must not create missing parent directories.
  EXPECT_FALSE(std::filesystem::exists(path("missing")));

  // The temporary file is made, but the rename cannot replace a directory.
  const std::string target = path("target");
  std::filesystem::create_directory(target);
  writeRaw(target + "/inside", "kept");
  // The first failure filled the string, so without clearing it the check below would pass even if
  // this call reported nothing.
  error.clear();
  EXPECT_FALSE(writeFileAtomic(target, std::string_view("new"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(readRaw(target + "/inside"), "kept");
  EXPECT_EQ(entryCount(), 1);
}

// Clears the seam however the test ends.
struct FaultScope {
  // The hook is global and the lambdas here capture locals by reference, so a scope must end
  // before the variables its hook uses.
  explicit FaultScope(WriteFault fault) { setWriteFault(std::move(fault)); }
  ~FaultScope() { setWriteFault(nullptr); }
};

// The tests loop over this table, so a step that is not listed goes unchecked. SyncDirectory is
// the one step that comes after the rename.
constexpr WriteStep kSteps[] = {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename,
                                WriteStep::SyncDirectory};

TEST_F(AtomicFileTest, TargetHoldsTheOldContentUntilTheRenameAndTheNewAfterIt) {
  const std::string file = path("prefs.json");
  writeRaw(file, "old");
  std::map<WriteStep, std::string> seen;
  {
    // Reads the target at the start of each step and returns 0, so the write itself goes through
    // undisturbed.
    FaultScope scope([&](WriteStep step, const std::string&) {
      seen[step] = readRaw(file);
      return 0;
    });
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("new")));
  }
  // A step for which the hook never ran gives an empty string from the map, which matches neither
  // value, so a skipped step fails here as well.
  for (WriteStep step : kSteps)
    EXPECT_EQ(seen[step], step == WriteStep::SyncDirectory ? "new" : "old") << static_cast<int>(step);
}

TEST_F(AtomicFileTest, EachFailingStepIsReportedAndLeavesAWholeFile) {
  const std::string file = path("prefs.json");
  for (WriteStep failing : kSteps) {
    SCOPED_TRACE(static_cast<int>(failing));
    // Puts the same old content back for each round, so every step fails from an equal start.
    writeRaw(file, "old content");
    LogCapture log;
    std::string error;
    bool ok;
    {
      FaultScope scope([&](WriteStep step, const std::string&) { return step == failing ? EIO : 0; });
      ok = writeFileAtomic(file, std::string_view("new"), &error);
    }
    if (failing == WriteStep::SyncDirectory) {
      // The new content is in place by then; only its survival of a power cut is in doubt.
      EXPECT_TRUE(ok);
      EXPECT_EQ(readRaw(file), "new");
      ASSERT_EQ(log.errors(), 1);
      // The call succeeded, so the reason is in the log and not in the error string. Copying it
      // over lets the check after the branches serve both cases.
      error = log.lines()[0].text;
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(readRaw(file), "old content");
    }
    EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
    // One entry means the temporary file is gone, whichever step failed.
    EXPECT_EQ(entryCount(), 1);
  }
}

TEST_F(AtomicFileTest, TemporaryNameLeftByAnEarlierProcessIsPassedOver) {
  const std::string file = path("MySaveData.dat");
  std::string lastTemp;
  // At the Open step the hook is given the temporary file's path, which is how the test learns the
  // naming in use.
  auto recordTemp = [&](WriteStep step, const std::string& f) {
    if (step == WriteStep::Open) lastTemp = f;
    return 0;
  };
  {
    FaultScope scope(recordTemp);
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("first")));
  }
  // The names this process takes next, as a killed process with the same id left them.
  const std::string stem = lastTemp.substr(0, lastTemp.rfind('-') + 1);
  // The name ends in a dash and a counter. If it ended in "-1234-5", the stem would end in
  // "-1234-" and next would be 6, so the loop below takes up 6 to 25.
  const unsigned next = std::stoul(lastTemp.substr(stem.size())) + 1;
  for (unsigned n = next; n < next + 20; ++n) writeRaw(stem + std::to_string(n), "left over");

  std::string error;
  ASSERT_TRUE(writeFileAtomic(file, std::string_view("second"), &error)) << error;
  EXPECT_EQ(readRaw(file), "second");
  // A name already taken is skipped: the file behind it is neither reused nor removed.
  EXPECT_EQ(readRaw(stem + std::to_string(next)), "left over");
  // The 20 left-over files and the target.
  EXPECT_EQ(entryCount(), 21);
}

TEST_F(AtomicFileTest, StartUpRemovesOnlyTemporaryFilesOfProcessesThatAreGone) {
  const std::string own = std::to_string(::getpid());
  const std::string gone = "2147483646";  // above any pid the kernel hands out
  // Names have the form target, ".tmp-", process id, dash, counter. One that carries the caller's
  // own id is expected to go too, so cleanup belongs before the process's first write, or it could
  // take a file still in use.
  const std::vector<std::string> removed = {
      "prefs.json.tmp-" + gone + "-0", "MySaveData.dat.tmp-" + gone + "-17", "prefs.json.tmp-" + own + "-3"};
  // Process 1 is alive, so its file stays. The others don't fit the pattern: an id or counter that
  // is no number, no counter, nothing before ".tmp-", an id too large for 32 bits, or a doubled
  // dash. Anything in doubt is kept, as it may be a user's file.
  const std::vector<std::string> kept = {"prefs.json",          "prefs.json.damaged",  "prefs.json.tmp-1-0",
                                         "notes.tmp-abc-1",     "prefs.json.tmp-12",   "prefs.json.tmp-5-x",
                                         ".tmp-" + gone + "-1", "a.tmp-99999999999-1", "prefs.json.tmp--1-2"};
  for (const std::string& name : removed) writeRaw(path(name), "x");
  for (const std::string& name : kept) writeRaw(path(name), "x");
  // The name matches a stale file, but directories are left alone.
  std::filesystem::create_directory(path("dir.tmp-" + gone + "-1"));

  EXPECT_EQ(removeStaleTempFiles(dir_.string()), static_cast<int>(removed.size()));
  for (const std::string& name : removed) EXPECT_FALSE(fileExists(path(name))) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fileExists(path(name))) << name;
  EXPECT_TRUE(std::filesystem::is_directory(path("dir.tmp-" + gone + "-1")));
  // A directory that does not exist counts as nothing to remove.
  EXPECT_EQ(removeStaleTempFiles(path("missing")), 0);
}

TEST_F(AtomicFileTest, MissingFileIsReportedAsSuch) {
  const std::string file = path("nothing");
  std::string error;
  EXPECT_FALSE(readFileBytes(file, &error).has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fileExists(file));
  // Removing a file that is not there is a success, since the wanted state already holds.
  EXPECT_TRUE(removeFile(file));

  writeRaw(file, "x");
  EXPECT_TRUE(fileExists(file));
  EXPECT_TRUE(removeFile(file));
  EXPECT_FALSE(fileExists(file));
}

TEST_F(AtomicFileTest, QuarantineNeverOverwritesAnEarlierKeptCopy) {
  const std::string file = path("save.dat");
  const std::vector<std::string> expected = {file + ".damaged", file + ".damaged-1", file + ".damaged-2"};
  for (size_t i = 0; i < expected.size(); ++i) {
    writeRaw(file, "copy " + std::to_string(i));
    // The result is the path the file was moved to. The plain suffix is tried first, then -1, -2
    // and so on.
    EXPECT_EQ(quarantineFile(file), expected[i]);
    EXPECT_FALSE(fileExists(file));
  }
  // Compared only after all the moves, so a later one that overwrote an earlier copy would be
  // caught.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(readRaw(expected[i]), "copy " + std::to_string(i));

  LogCapture log;
  // On failure the result is an empty path and one logged error.
  EXPECT_EQ(quarantineFile(path("absent")), "");
  EXPECT_EQ(log.errors(), 1);
}

}  // namespace
}  // namespace sh
