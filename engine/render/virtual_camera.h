#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Camera;

// A camera rig: drives a camera's pose, easing it to look at a target when one is set.
class VirtualCamera : public Component {
 public:
  Ref<Camera> camera;      // the camera it drives (the main camera)
  Ref<GameObject> lookAt;  // null: the camera keeps its pose
  float damping = 3.0f;    // how quickly the view turns to the target, per second

  void lateUpdate() override;
};

}  // namespace sh
