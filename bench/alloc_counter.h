#pragma once
#include <cstdint>

namespace sh::bench {

/// Heap allocations (every form of operator new) made so far on the calling thread. The counting
/// replacement of operator new lives in the benchmark program only.
std::uint64_t allocationCount();

/// With SH_ALLOC_BACKTRACE set in the environment, every allocation the calling thread makes while
/// this is on prints a backtrace to stderr (resolve "sh_bench(+0x...)" offsets with addr2line -f -C
/// -e sh_bench), to find what a frame that should allocate nothing allocates.
void traceAllocations(bool on);

// Counts the allocations made on this thread while it lives (and traces them when asked).
class AllocationScope {
 public:
  AllocationScope() : start_(allocationCount()) { traceAllocations(true); }
  ~AllocationScope() { traceAllocations(false); }
  AllocationScope(const AllocationScope&) = delete;
  AllocationScope& operator=(const AllocationScope&) = delete;
  std::uint64_t count() const { return allocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace sh::bench
