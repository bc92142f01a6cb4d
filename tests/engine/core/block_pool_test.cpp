#include "engine/core/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace sh {
namespace {

// Many live blocks of mixed sizes, across several slabs and past the pooled range: each is aligned
// and none overlaps another (each is filled with its own byte and checked after all are made).
TEST(BlockPoolTest, LiveBlocksAreAlignedAndApart) {
  BlockPool pool;
  const std::size_t sizes[] = {1, 15, 16, 17, 200, 1000, BlockPool::kLargest, BlockPool::kLargest + 1, 9000};
  std::vector<std::pair<unsigned char*, std::size_t>> live;
  for (int round = 0; round < 300; ++round)
    for (std::size_t size : sizes) {
      auto* p = static_cast<unsigned char*>(pool.allocate(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % BlockPool::kGrain, 0u) << size;
      std::memset(p, static_cast<int>(live.size() & 0xFF), size);
      live.emplace_back(p, size);
    }
  for (std::size_t i = 0; i < live.size(); ++i) {
    const auto [p, size] = live[i];
    EXPECT_TRUE(std::all_of(p, p + size, [&](unsigned char b) { return b == (i & 0xFF); }))
        << "block " << i << " of " << size << " bytes was written over";
  }
  for (const auto& [p, size] : live) pool.release(p, size);
}

TEST(BlockPoolTest, FreedBlockIsReusedForItsSizeClassOnly) {
  BlockPool pool;
  void* a = pool.allocate(40);
  pool.release(a, 40);
  void* other = pool.allocate(400);
  EXPECT_NE(other, a);
  void* again = pool.allocate(48);  // same class as 40
  EXPECT_EQ(again, a);
  pool.release(again, 48);
  pool.release(other, 400);
}

}  // namespace
}  // namespace sh
