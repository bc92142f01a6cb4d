#pragma once
#include <cstdint>

namespace sh::bench {

/// Heap allocations (every form of operator new) made so far on the calling thread. The counting
/// replacement of operator new lives in the benchmark program only.
std::uint64_t allocationCount();

// Counts the allocations made on this thread while it lives.
class AllocationScope {
 public:
  AllocationScope() : start_(allocationCount()) {}
  std::uint64_t count() const { return allocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace sh::bench
