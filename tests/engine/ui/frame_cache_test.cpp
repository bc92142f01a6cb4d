/*
 * Checks a cache whose entries remember the frame they were last used in and whose values are
 * handed to a release callback when evicted, replaced or left at destruction. Frame numbers are
 * passed in by hand, so ages are exact.
 */
#include "engine/ui/backends/frame_cache.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/ui/backends/text_key.h"

namespace sh {
namespace {

// Counts releases per value, as a GPU texture cache would free names.
struct Released {
  std::map<int, int> times;
  // The returned callback keeps a pointer to this object, so a Released must be declared before
  // the cache that uses it and outlive it.
  auto release() {
    return [this](int& v) { ++times[v]; };
  }
};

TEST(FrameCacheTest, TextsDifferingInSizeWrapOrAlignmentAreSeparateEntries) {
  Released r;
  FrameCache<TextKey, int, TextKeyHash> cache(10, r.release());
  const TextKey keys[] = {
      {"GOAL", 24, 0, 0}, {"GOAL", 48, 0, 0}, {"GOAL", 24, 300, 0}, {"GOAL", 24, 0, -1}, {"GOAL!", 24, 0, 0}};
  for (int i = 0; i < 5; ++i) cache.insert(keys[i], i, 0);
  EXPECT_EQ(cache.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(cache.find(keys[i], 1), nullptr);
    EXPECT_EQ(*cache.find(keys[i], 1), i);
  }
  EXPECT_EQ(cache.find(TextKey{"GOAL", 25, 0, 0}, 1), nullptr);
  EXPECT_TRUE(r.times.empty());
}

TEST(FrameCacheTest, UnusedEntriesAreReleasedOnceAndTheRestWithTheCache) {
  Released r;
  {
    FrameCache<int, int> cache(10, r.release());
    cache.insert(1, 100, 0);
    cache.insert(2, 200, 0);
    cache.insert(3, 300, 0);
    // A lookup counts as use: entry 2 is now dated frame 8, while 1 and 3 stay at frame 0.
    cache.find(2, 8);
    cache.evict(10);  // nothing is older than ten frames yet
    EXPECT_EQ(cache.size(), 3u);
    // Entries 1 and 3 are now 11 frames old and go; the second call must not release them again.
    cache.evict(11);
    cache.evict(12);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ((std::map<int, int>{{100, 1}, {300, 1}}), r.times);
    EXPECT_EQ(cache.find(1, 12), nullptr);

    cache.insert(2, 201, 12);  // a replaced value is released at once
    EXPECT_EQ(r.times[200], 1);
  }
  EXPECT_EQ((std::map<int, int>{{100, 1}, {200, 1}, {201, 1}, {300, 1}}), r.times);
}

}  // namespace
}  // namespace sh
