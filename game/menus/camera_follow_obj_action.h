#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace sh {

// Flies its object to endPosition once something outside sets `go`.
class cameraFollowObjAction : public Component {
 public:
  static constexpr float movementSpeed = 3000.0f;

  glm::vec3 endPosition{0.0f};
  bool go = false;

  void start() override;
  void update() override;
};

}  // namespace sh
