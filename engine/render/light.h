#pragma once
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace sh {

enum class LightType { Directional, Point, Spot };

// A light source; directional and spot lights shine along the transform's +z.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  /// Point and spot lights: how far they reach, in metres.
  float range = 10.0f;
  /// Spot lights: full cone angle, degrees.
  float spotAngle = 30.0f;
};

}  // namespace sh
