#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "tests/engine/platform/temp_dir.h"

namespace sh {
namespace {

using AtomicFileTest = test::TempDirTest;

TEST_F(AtomicFileTest, WriteReplacesContentAndLeavesOnlyTheTarget) {
  const std::string file = path("data.bin");
  ASSERT_TRUE(writeFileAtomic(file, std::string_view("old content that is longer")));
  const std::vector<uint8_t> bytes = {0, 1, 2, 0xff, 0, 42};
  std::string error;
  ASSERT_TRUE(writeFileAtomic(file, bytes, &error)) << error;

  const auto read = readFileBytes(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, bytes);
  EXPECT_EQ(entryCount(), 1);

  ASSERT_TRUE(writeFileAtomic(file, std::string_view()));
  EXPECT_TRUE(readFileBytes(file)->empty());
}

TEST_F(AtomicFileTest, FailedWriteReportsAndLeavesNothingBehind) {
  std::string error;
  EXPECT_FALSE(writeFileAtomic(path("missing/dir/file.json"), std::string_view("x"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(path("missing")));

  // The temporary file is made, but the rename cannot replace a directory.
  const std::string target = path("target");
  std::filesystem::create_directory(target);
  writeRaw(target + "/inside", "kept");
  error.clear();
  EXPECT_FALSE(writeFileAtomic(target, std::string_view("new"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(readRaw(target + "/inside"), "kept");
  EXPECT_EQ(entryCount(), 1);
}

TEST_F(AtomicFileTest, MissingFileIsReportedAsSuch) {
  const std::string file = path("nothing");
  std::string error;
  EXPECT_FALSE(readFileBytes(file, &error).has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fileExists(file));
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
    EXPECT_EQ(quarantineFile(file), expected[i]);
    EXPECT_FALSE(fileExists(file));
  }
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(readRaw(expected[i]), "copy " + std::to_string(i));

  LogCapture log;
  EXPECT_EQ(quarantineFile(path("absent")), "");
  EXPECT_EQ(log.errors(), 1);
}

}  // namespace
}  // namespace sh
