/*
 * Forwards each call to the system's entry with this id, looked up afresh because entries can move
 * when the list grows. A default handle has no system, so its calls do nothing.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_system.h"

namespace sh {

Tween& Tween::setEase(Ease ease) {
  if (auto* e = system_ ? system_->find(id_) : nullptr) e->ease = ease;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  // After the start the from value has been read, so a new delay is ignored.
  if (auto* e = system_ ? system_->find(id_) : nullptr)
    if (!e->started) e->delay = seconds;
  return *this;
}

Tween& Tween::setOnComplete(std::function<void()> onComplete) {
  if (auto* e = system_ ? system_->find(id_) : nullptr) e->onComplete = std::move(onComplete);
  return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
  if (auto* e = system_ ? system_->find(id_) : nullptr) e->ignoreTimeScale = ignore;
  return *this;
}

bool Tween::active() const {
  return system_ && system_->find(id_);
}

void Tween::cancel() {
  // Only marked here; the system's animate() removes it.
  if (auto* e = system_ ? system_->find(id_) : nullptr) e->done = true;
}

}  // namespace sh
