/*
 * Serves small requests from per-class free lists, refilled a slab at a time, and larger ones from
 * the heap. Released blocks return to their list; slabs are freed only with the pool.
 */
#include "engine/core/block_pool.h"

#include <new>

namespace sh {

BlockPool::~BlockPool() {
  for (void* slab : slabs_) ::operator delete(slab);
}

void* BlockPool::allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return ::operator new(size);
  const std::size_t k = classOf(size);
  // Sizes 1 to 16 share class 0, 17 to 32 class 1, up to 2048 in class 127.
  if (!free_[k]) refill(k);
  FreeBlock* b = free_[k];
  free_[k] = b->next;
  return b;
}

void BlockPool::release(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size == 0) size = 1;
  if (size > kLargest) {
    ::operator delete(p);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  const std::size_t k = classOf(size);
  b->next = free_[k];
  free_[k] = b;
}

void BlockPool::refill(std::size_t sizeClass) {
  const std::size_t block = (sizeClass + 1) * kGrain;
  const std::size_t count = kSlabBytes / block > 4 ? kSlabBytes / block : 4;
  // Reserved first, so push_back cannot throw and leak the new slab.
  slabs_.reserve(slabs_.size() + 1);
  auto* slab = static_cast<char*>(::operator new(block* count));
  slabs_.push_back(slab);
  // Handed out front to back, so objects made one after another sit side by side.
  for (std::size_t i = count; i-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(slab + i * block);
    b->next = free_[sizeClass];
    free_[sizeClass] = b;
  }
}

}  // namespace sh
