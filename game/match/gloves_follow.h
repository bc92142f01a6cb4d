#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

// Keeps the pair of gloves under the finger, never below the goal line on screen.
class GlovesFollow : public Component {
 public:
  glm::vec3 mousePosition{0.0f};
  Ref<GameObject> goalLine;
  Ref<GameObject> glovesLookAt;

  void update() override;
};

}  // namespace sh
