#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

// How the ball is drawn, on the drawn ball (a child of the physics ball, so it spins with the
// body): it grows with its distance from the camera so that a shot stays easy to follow on a
// phone, stays sitting on the grass while it grows, and keeps a soft shadow under it.
class BallLook : public Component {
 public:
  float radius = 0.11f;
  /// Up to this far from the camera the ball is drawn at its real size (metres).
  float trueSizeDistance = 16.0f;
  float maxScale = 1.6f;
  Ref<GameObject> contactShadow;

  void lateUpdate() override;
};

}  // namespace sh
