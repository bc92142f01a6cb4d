// A process killed while it saves leaves whole files: each holds the content of one round, never a mix,
// and the next start clears away the temporary files the kills left.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>

#include "engine/core/log.h"
#include "engine/platform/app_env.h"
#include "tests/engine/platform/save_loop_content.h"
#include "tests/engine/platform/temp_dir.h"

extern char** environ;

namespace sh {
namespace {

class KilledSavesTest : public test::TempDirTest {
 protected:
  // The child, once it is running; -1 when it did not get that far.
  pid_t startSaving() {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string dir = dir_.string();
    char* argv[] = {const_cast<char*>(SH_SAVE_LOOP_CHILD), const_cast<char*>(dir.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, SH_SAVE_LOOP_CHILD, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    char ready = 0;
    pollfd wait{fds[0], POLLIN, 0};
    const bool told = spawned == 0 && ::poll(&wait, 1, 20000) == 1 && ::read(fds[0], &ready, 1) == 1;
    ::close(fds[0]);
    if (told) return pid;
    if (spawned == 0) stop(pid);
    return -1;
  }
  static void stop(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  int tempFiles() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      n += e.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(KilledSavesTest, EveryFileIsWholeAndTheNextStartLeavesNoTemporaryFile) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> delayMicros(0, 30000);
  int killedMidWrite = 0;
  int lastPrefs = 0;
  int lastStats = 0;
  for (int kill = 0; kill < 300; ++kill) {
    SCOPED_TRACE(kill);
    const pid_t child = startSaving();
    ASSERT_GT(child, 0) << "the saving child did not start";
    ::usleep(static_cast<useconds_t>(delayMicros(rng)));
    stop(child);
    killedMidWrite += tempFiles() > 0 ? 1 : 0;

    LogCapture log;
    AppEnv::configure(dir_.string());  // the next start
    EXPECT_EQ(log.errors(), 0) << log.joined();
    EXPECT_EQ(tempFiles(), 0);
    const int round = AppEnv::prefs().getInt("round", 0);
    EXPECT_GE(round, lastPrefs);
    // Until the first write has landed there is no file, and that is the old content too.
    if (lastPrefs > 0 || round > 0) {
      EXPECT_TRUE(AppEnv::prefs().getString("pad", "") == test::padFor(round));
    }
    lastPrefs = round;
    if (lastStats > 0 || std::filesystem::exists(path("stats.bin"))) {
      const std::string stats = readRaw(path("stats.bin"));
      ASSERT_TRUE(test::wholeBlob(stats)) << stats.substr(0, 40);
      EXPECT_GE(std::stoi(stats), lastStats);
      lastStats = std::stoi(stats);
    }
    AppEnv::shutdown();
    if (HasFailure()) break;
  }
  RecordProperty("kills_during_a_write", killedMidWrite);
  // Otherwise the kills all fell between writes and the test proved nothing.
  EXPECT_GT(killedMidWrite, 0);
  EXPECT_GT(lastPrefs, 0);
  EXPECT_GT(lastStats, 0);
}

}  // namespace
}  // namespace sh
