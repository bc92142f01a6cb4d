/*
 * Gives each test a directory of its own, plus helpers that read and write files with plain
 * streams, apart from the code being tested. The directory is made before the test body and
 * removed with all its content after it.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sh::test {

// A fresh directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Names of parameterised tests contain slashes, which would make nested directories.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ = std::filesystem::temp_directory_path() / ("sh-test-" + std::to_string(::getpid()) + "-" + name);
    // A run that was killed may have left a directory under the same process id and name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  static void writeRaw(const std::string& file, const std::string& bytes) {
    // The stream is a temporary, so the file is closed and complete when this returns. Earlier
    // content is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string, so use fileExists where the difference matters.
  static std::string readRaw(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Does not look into subdirectories: each counts as one entry, whatever it holds.
  int entryCount() const {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }

  std::filesystem::path dir_;
};

}  // namespace sh::test
