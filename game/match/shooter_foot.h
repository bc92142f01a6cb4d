#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

// The taker's kicking foot: a trigger that tells the taker when it meets the ball.
class ShooterFoot : public Component {
 public:
  Ref<GameObject> shooter;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace sh
