#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/block_pool.h"

namespace sh {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer must see every object's own allocation
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Lives as long as the process: objects of static lifetime may be freed after the thread's own
// variables are gone.
BlockPool& threadPool() {
  thread_local BlockPool* pool = new BlockPool;
  return *pool;
}

}  // namespace

void* Object::operator new(std::size_t size) {
  if constexpr (kPooled) return threadPool().allocate(size);
  return ::operator new(size);
}

void Object::operator delete(void* p, std::size_t size) noexcept {
  if constexpr (kPooled)
    threadPool().release(p, size);
  else
    ::operator delete(p, size);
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
