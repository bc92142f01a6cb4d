#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/headless_loop.h"

namespace sh::test {

// A fresh world driven by the headless loop, with the log captured and quiet.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : loop(world) {
    Log::setStderr(false);
    world.random().seed(1234);
  }
  ~WorldTest() override { Log::setStderr(true); }

  World world;
  HeadlessLoop loop;
  LogCapture log;
};

// A scratch directory removed after the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace sh::test
