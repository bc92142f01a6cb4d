/*
 * Checks a writer that does its work on a thread of its own, first directly and then beneath a
 * preference store. A hook on the Open step holds the first write in place while more requests are
 * queued, which makes the outcome independent of timing. The second test fails a rename and
 * follows the error back to the store, which has to keep its changes for another try.
 */
#include "engine/platform/background_file_writer.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/preferences.h"
#include "tests/engine/platform/temp_dir.h"

namespace sh {
namespace {

using BackgroundFileWriterTest = test::TempDirTest;

struct FaultScope {
  // The hook is called on the writer's thread, so the scope has to outlive the writes it is meant
  // to see.
  explicit FaultScope(WriteFault fault) { setWriteFault(std::move(fault)); }
  ~FaultScope() { setWriteFault(nullptr); }
};

TEST_F(BackgroundFileWriterTest, OnlyTheNewestWaitingContentIsWritten) {
  const std::string file = path("prefs.json");
  const std::string other = path("other.json");
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Guards both lists, which are filled on the writer's thread. The last checks read them without
  // it, after the writer has been destroyed.
  std::mutex m;
  std::vector<std::string> opened;
  FaultScope scope([&](WriteStep step, const std::string& f) {
    if (step != WriteStep::Open) return 0;
    bool first;
    {
      std::lock_guard lock(m);
      opened.push_back(f);
      first = opened.size() == 1;
    }
    // Only the first write may signal, because setting a promise twice throws.
    if (first) {
      started.set_value();
      released.wait();  // hold the first write while newer content arrives
    }
    return 0;
  });

  std::vector<std::string> done;
  auto note = [&](std::string what) {
    // The label is copied because the callback runs after this call has returned. The lists it
    // refers to are declared before the writer and so outlive it.
    return [&, what](bool ok, const std::string&) {
      EXPECT_TRUE(ok) << what;
      std::lock_guard lock(m);
      done.push_back(what);
    };
  };
  {
    BackgroundFileWriter writer;
    writer.write(file, "v1", note("v1"));
    // Without this wait v1 could still be in the queue when v2 arrives, and would be replaced
    // instead of written.
    started.get_future().wait();
    writer.write(file, "v2", note("v2"));
    writer.write(other, "w1", note("w1"));
    writer.write(file, "v3", note("v3"));
    release.set_value();
    writer.flush();
    EXPECT_EQ(readRaw(file), "v3");
    EXPECT_EQ(readRaw(other), "w1");
    writer.write(file, "v4", note("v4"));
  }  // going away finishes what is waiting
  EXPECT_EQ(readRaw(file), "v4");
  // v3 took over the place of v2, so it comes before w1 although it was queued later. The callback
  // of v2 is never called.
  EXPECT_EQ(done, (std::vector<std::string>{"v1", "v3", "w1", "v4"}));
  EXPECT_EQ(opened.size(), 4u);
  EXPECT_EQ(entryCount(), 2);
}

TEST_F(BackgroundFileWriterTest, StoreWhoseWriteFailedStaysDirtyAndWritesAgain) {
  const std::string file = path("prefs.json");
  auto writer = std::make_shared<BackgroundFileWriter>();
  Preferences p(file, writer);
  p.load();
  p.setInt("myCoins", 30);
  {
    LogCapture log;
    FaultScope scope(
        [](WriteStep step, const std::string&) { return step == WriteStep::Rename ? ENOSPC : 0; });
    // Waiting brings the result of the background write back to the caller, here a failure at the
    // rename.
    EXPECT_FALSE(p.saveAndWait());
    EXPECT_EQ(log.errors(), 1);
    EXPECT_NE(log.lines()[0].text.find("Cannot save preferences to " + file), std::string::npos);
  }
  // The store must count as changed after the failure, or the next save would have nothing to
  // write and the coins would be lost.
  EXPECT_TRUE(p.dirty());
  EXPECT_FALSE(fileExists(file));

  EXPECT_TRUE(p.saveAndWait());
  EXPECT_FALSE(p.dirty());
  // A second store reads from disk, so the value cannot come from the first one's memory.
  Preferences again(file);
  again.load();
  EXPECT_EQ(again.getInt("myCoins", 0), 30);
}

}  // namespace
}  // namespace sh
