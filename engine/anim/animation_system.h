#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"

namespace sh {

class Animator;

// Steps every enabled Animator on an active object once a frame, in the animate phase. Scaled time
// by default, so a time scale of 0 freezes every pose. Create one per world and register it with
// addSystem.
//
// Animators that ask for it (`Animator::inParts`) play a frame longer than kLongestStep in equal
// parts no longer than that, and the world's systems hear of each pose between the parts, so that
// physics sees a swinging limb along its arc rather than along the chord between two far-apart
// frames. Every other animator steps once a frame.
class AnimationSystem : public System {
 public:
  static constexpr float kLongestStep = 1.0f / 30.0f;

  void animate(float dt) override;

 private:
  std::vector<Ref<Animator>> animators_;  // kept between frames, so a frame allocates nothing
};

}  // namespace sh
