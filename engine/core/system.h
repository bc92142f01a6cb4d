#pragma once

namespace sh {

class GameObject;

// An engine service (physics, animation, tweens, UI input, rendering) plugged into the frame.
// Each hook runs at its place in the frame order.
class System {
 public:
  virtual ~System() = default;
  /// After platform events, before the fixed steps.
  virtual void platformEvents() {}
  /// The app gained or lost the focus; before the components hear of it.
  virtual void applicationFocus(bool /*focused*/) {}
  /// One physics step of `dt` scaled seconds, after every fixedUpdate of that step.
  virtual void fixedStep(float /*dt*/) {}
  /// Tweens and animators advance, after the timed sequences.
  virtual void animate(float /*dt*/) {}
  /// A long frame's animation runs in parts: between two of them, the poses written so far are
  /// ones the frame passes through on its way.
  virtual void animationWaypoint() {}
  virtual void render() {}
  /// Before an object is freed, so a service can drop what it keeps for it.
  virtual void objectDestroyed(GameObject&) {}
};

}  // namespace sh
