#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class ActionManager;
class Animator;

// A defender or background player: waits facing the spot, runs at it with the taker, slows after the kick.
class Defender : public Component {
 public:
  Ref<GameObject> Ball;
  Ref<GameObject> ballTransform;
  float runSpeed = 0.1f;
  std::string defenderStatus;
  Ref<Animator> defenderAnimator;
  Ref<GameObject> meetingTarget;
  Ref<GameObject> meetingTargetTransform;
  Ref<GameObject> shooter;
  glm::vec3 targetPosition{0.0f};
  Ref<sh::ActionManager> ActionManager;

  void onEnable() override;
  void update() override;
};

}  // namespace sh
