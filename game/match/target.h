#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class ActionManager;
class Ball;
class Camera;
class Shooter;

// The computer's aim point: chosen on the first frame, revealed halfway through the run-up.
class Target : public Component {
 public:
  bool targetActive = false;
  bool showShotIndicator = false;
  float startDistanceShooterBall = 0.0f;
  Ref<sh::Ball> Ball;
  Ref<Shooter> shooter;
  Ref<sh::ActionManager> ActionManager;
  Ref<GameObject> TargetZone;
  Ref<Camera> targetCamera;

  void start() override;
  void update() override;
  Routine AIShoots();
  Routine ShowTarget();
  void onPointerDown() override;
};

}  // namespace sh
