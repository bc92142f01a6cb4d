#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Animator;
class Ball;
class CapsuleCollider;
class ShooterFoot;

// The computer's penalty taker: idles, runs up, kicks when his foot meets the ball, fades out.
class Shooter : public Component {
 public:
  std::string shooterState;
  std::array<std::string, 6> possibleStates{"IDLE", "RUN", "KICK", "FADE", "AFTERKICK", "KICK SHORTCUT"};
  float runSpeed = 0.0f;
  glm::vec3 targetVector{0.0f};
  Ref<sh::Ball> Ball;
  Ref<GameObject> ballTransform;
  Ref<CapsuleCollider> shooterCollider;
  Ref<Animator> shooterAnimator;

  void start() override;
  void update() override;
  void StartRunningTowardsTheBall();
  void KickMoment(ShooterFoot& shooterFoot);
};

}  // namespace sh
