#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Rigidbody;

// One glove of the pair: sways while the ball is free, spreads and holds while it is caught.
class OneGlove : public Component {
 public:
  glm::vec3 _startPosition{0.0f};
  int gloveID = 0;
  Ref<GameObject> Ball;
  Ref<Rigidbody> balRb;

  void start() override;
  void update() override;
};

}  // namespace sh
