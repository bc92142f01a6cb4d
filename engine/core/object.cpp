#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/block_pool.h"

namespace sh {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define SH_POOLED_OBJECTS 0  // the sanitizer must see every object's own allocation
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SH_POOLED_OBJECTS 0
#endif
#endif
#ifndef SH_POOLED_OBJECTS
#define SH_POOLED_OBJECTS 1
#endif

#if SH_POOLED_OBJECTS
// Lives as long as the process: objects of static lifetime may be freed after the thread's own
// variables are gone.
BlockPool& threadPool() {
  thread_local BlockPool* pool = new BlockPool;
  return *pool;
}

// Life tokens are as many as the objects that are pointed at, and as short-lived.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(threadPool().allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { threadPool().release(p, n * sizeof(T)); }
  bool operator==(const PoolAllocator&) const { return true; }
};
#endif

}  // namespace

void* Object::operator new(std::size_t size) {
#if SH_POOLED_OBJECTS
  return threadPool().allocate(size);
#else
  return ::operator new(size);
#endif
}

void Object::operator delete(void* p, [[maybe_unused]] std::size_t size) noexcept {
#if SH_POOLED_OBJECTS
  threadPool().release(p, size);
#else
  ::operator delete(p);
#endif
}

std::shared_ptr<LifeToken> Object::makeLifeToken() {
#if SH_POOLED_OBJECTS
  return std::allocate_shared<LifeToken>(PoolAllocator<LifeToken>());
#else
  return std::make_shared<LifeToken>();
#endif
}

RefCapture::RefCapture(std::vector<RefBase*>& into) : into_(into), previous_(active_) {
  active_ = this;
}

RefCapture::~RefCapture() {
  active_ = previous_;
}

void RefCapture::forget(RefBase* ref) {
  // Temporaries die young: look from the newest.
  auto it = std::find(into_.rbegin(), into_.rend(), ref);
  if (it != into_.rend()) into_.erase(std::next(it).base());
}

void RefBase::repoint(Object* copy) {
  if (!copy || !alive() || copy == object_) return;
  const std::ptrdiff_t offset = static_cast<char*>(target_) - reinterpret_cast<char*>(object_);
  object_ = copy;
  target_ = reinterpret_cast<char*>(copy) + offset;
  life_ = copy->lifeToken();
}

}  // namespace sh
