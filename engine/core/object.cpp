#include "engine/core/object.h"

#include <algorithm>

namespace sh {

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
