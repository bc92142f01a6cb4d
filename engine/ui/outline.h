#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace sh {

// Draws the graphic on the same object again behind it, shifted by effectDistance in each diagonal
// direction, in effectColor: a border that can be coloured and pulsed.
class Outline : public Component {
 public:
  glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 effectDistance{1.0f, -1.0f};
};

}  // namespace sh
