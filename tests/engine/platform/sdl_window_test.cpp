/*
 * Checks that opening a window with no display to show it on gives null and a logged reason. The
 * environment variables that could lead to a display are taken away for the test and put back
 * afterwards.
 */
#include "engine/platform/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace sh {
namespace {

// Unsets a variable for the test's lifetime.
class WithoutEnv {
 public:
  // Keeps the pointer and not a copy of the name, so the name must outlive the object, as a
  // literal does.
  explicit WithoutEnv(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    ::unsetenv(name);
  }
  ~WithoutEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlWindowTest, WithoutADisplayThereIsNoWindowToDrawInSoftware) {
  WithoutEnv display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  LogCapture log;
  // The failure is expected, so its message is kept off the terminal. The capture still receives
  // it.
  Log::setStderr(false);
  EXPECT_EQ(SdlWindow::open("Safe Hands", 320, 240), nullptr);
  Log::setStderr(true);
  EXPECT_TRUE(log.contains("No window: neither DISPLAY nor WAYLAND_DISPLAY is set")) << log.joined();
}

}  // namespace
}  // namespace sh
