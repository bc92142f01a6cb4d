#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class ActionManager;
class Animator;
class Camera;
class DiveReach;
class PauseManagerPersistent;
class Rigidbody;

// The player's goalkeeper: taps place the dive marker; once the ball is kicked it dives there.
class Goalkeeper : public Component {
 public:
  Ref<sh::ActionManager> ActionManager;
  Ref<Rigidbody> goalkeeperRb;
  Ref<GameObject> targetTr;
  Ref<GameObject> targetGoalie;
  bool playerTouch = false;
  bool goalieDiveStarted = false;
  Ref<PauseManagerPersistent> persistent;
  static constexpr float goalieTargetLimitX = 3.7f;
  static constexpr float goalieTargetLimitY = 2.6f;
  Ref<GameObject> goalkeeperBase;
  Ref<GameObject> goalkeeperFootsteps;
  Ref<Animator> goalkeeperAnimator;
  Ref<Camera> targetCamera;
  /// Draws the body reaching for the marker; nothing of the dive's physics.
  Ref<DiveReach> diveReach;

  // The dive worked out from the keeper's position, the marker and the keeper's body height.
  struct DiveImpulse {
    glm::vec3 impulse{0.0f};
    glm::vec3 point{0.0f};  // where the impulse is applied
  };
  static DiveImpulse diveImpulse(const glm::vec3& keeper, const glm::vec3& marker, float bodyHeight);
  struct DiveAnimation {
    int animID = 0;
    bool mirror = false;
  };
  static DiveAnimation diveAnimation(const glm::vec3& marker);

  void start() override;
  void update() override;
  void Diving();
  glm::vec3 GetWorldPositionOnPlane(glm::vec3 screenPosition, float z);
};

}  // namespace sh
