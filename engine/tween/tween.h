#pragma once
#include <functional>

#include "engine/tween/ease.h"

namespace sh {

class TweenSystem;

// A handle to one running tween, for setting it up fluently right after it is made:
//   tweens.move(glove, target, 0.6f).setEase(Ease::OutBack).setOnComplete(...);
// Once the tween has finished or been cancelled the setters do nothing. A handle must not outlive
// its tween system.
class Tween {
 public:
  Tween() = default;

  Tween& setEase(Ease ease);
  /// Seconds before it starts; the start value is taken when the delay is over.
  Tween& setDelay(float seconds);
  /// Runs once, when the target value has been reached; never after a cancel.
  Tween& setOnComplete(std::function<void()> onComplete);
  /// Real time instead of game time: goes on while the game is paused with a time scale of 0.
  Tween& setIgnoreTimeScale(bool ignore);

  bool active() const;
  /// Stops where it is, without the completion callback.
  void cancel();
  unsigned long long id() const { return id_; }

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, unsigned long long id) : system_(system), id_(id) {}

  TweenSystem* system_ = nullptr;
  unsigned long long id_ = 0;
};

}  // namespace sh
