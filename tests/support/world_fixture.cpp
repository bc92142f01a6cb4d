#include "tests/support/world_fixture.h"

#include <unistd.h>
#include <atomic>

#include "engine/platform/app_env.h"

namespace sh::test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path() /
              ("safehands-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  path_ = base.string();
}

TempDir::~TempDir() {
  // A save still on its way would land in (or fail on) a folder that is going.
  if (AppEnv::configured()) AppEnv::flushToDisk();
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace sh::test
