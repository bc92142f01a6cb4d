#pragma once
#include "engine/core/system.h"

namespace sh {

// Steps every enabled Animator on an active object once a frame, in the animate phase. Scaled time
// by default, so a time scale of 0 freezes every pose. Create one per world and register it with
// addSystem.
class AnimationSystem : public System {
 public:
  void animate(float dt) override;
};

}  // namespace sh
