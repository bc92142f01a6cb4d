#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"

namespace sh {

class Animator;

// Steps every enabled Animator on an active object once a frame, in the animate phase. Scaled time
// by default, so a time scale of 0 freezes every pose. Create one per world and register it with
// addSystem.
class AnimationSystem : public System {
 public:
  void animate(float dt) override;

 private:
  std::vector<Ref<Animator>> animators_;  // kept between frames, so a frame allocates nothing
};

}  // namespace sh
