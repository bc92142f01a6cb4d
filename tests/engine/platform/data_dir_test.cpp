/*
 * Checks how the data directory is chosen: a given path is used as it is, less any trailing
 * slashes, and an empty one falls back to the per-user location. In both cases the directory must
 * exist on return.
 */
#include "engine/platform/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "tests/engine/platform/temp_dir.h"

namespace sh {
namespace {

using DataDirTest = test::TempDirTest;

TEST_F(DataDirTest, OverrideIsCreatedAndReturnedWithoutTrailingSeparator) {
  for (const std::string suffix : {"", "/", "//"}) {
    SCOPED_TRACE(suffix);
    // The suffix length gives each round its own directory, a/b0 to a/b2, so none finds one
    // already made.
    const std::string want = path("a/b" + std::to_string(suffix.size()));
    const std::string got = resolveDataDir(want + suffix);
    EXPECT_EQ(got, want);
    EXPECT_TRUE(std::filesystem::is_directory(got));
  }
}

TEST_F(DataDirTest, DefaultIsThePerUserPreferencePath) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv. An empty optional tells an unset
  // variable from one set to nothing.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  const std::string got = resolveDataDir("");
  if (saved) {
    ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(got, path("SafeHands/SafeHands"));
  EXPECT_TRUE(std::filesystem::is_directory(got));
}

}  // namespace
}  // namespace sh
