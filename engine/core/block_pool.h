#pragma once
#include <cstddef>
#include <vector>

namespace sh {

// Fixed-size blocks by size class, kept on free lists once freed: a scene load makes and frees a
// few hundred objects and components at once, and the general heap pays for each of them (and for
// sorting them out again afterwards). Not thread-safe; each thread has its own (see Object).
class BlockPool {
 public:
  static constexpr std::size_t kGrain = 16;         // every block is aligned to this
  static constexpr std::size_t kLargest = 2048;     // bigger requests go to the heap
  static constexpr std::size_t kSlabBytes = 16384;  // carved into blocks of one class

  BlockPool() = default;
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* allocate(std::size_t size);
  /// `size` is the one given to allocate.
  void release(void* p, std::size_t size) noexcept;

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
  void refill(std::size_t sizeClass);

  FreeBlock* free_[kLargest / kGrain] = {};
  std::vector<void*> slabs_;
};

}  // namespace sh
