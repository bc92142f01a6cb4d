#include "game/match/replay_store.h"

#include <gtest/gtest.h>

namespace sh {
namespace {

PenaltyReplay penalty(int shot, size_t nodes, size_t frames) {
  PenaltyReplay p;
  p.shotNum = shot;
  p.nodes.resize(nodes);
  p.times.resize(frames);
  p.poses.resize(nodes * frames);
  return p;
}

TEST(ReplayStore, StaysWithinItsBoundDroppingTheOldestAndKeepingTheNewest) {
  ReplayStore store;
  // About 5.6 MB each: three fit, a fourth pushes the first out.
  for (int shot = 0; shot < 5; ++shot) {
    store.add(penalty(shot, 1000, 200));
    EXPECT_LE(store.bytes(), ReplayStore::kMaxBytes);
    EXPECT_EQ(store.penalties().back().shotNum, shot);
  }
  ASSERT_EQ(store.penalties().size(), 2u);
  EXPECT_EQ(store.penalties().front().shotNum, 3);

  store.add(penalty(9, 1000, 1000));  // alone larger than the buffer: its start is kept
  ASSERT_EQ(store.penalties().size(), 1u);
  EXPECT_LE(store.bytes(), ReplayStore::kMaxBytes);
  EXPECT_EQ(store.penalties()[0].poses.size(), store.penalties()[0].frames() * 1000);
  EXPECT_GT(store.penalties()[0].frames(), 500u);
}

}  // namespace
}  // namespace sh
