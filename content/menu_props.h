#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/world.h"

namespace sh {
class Material;
}

namespace sh::content {

// The main menu's floodlight: a mast, a housing with a bank of lamps (dark until it is switched
// on), and the light itself, a spot aimed at the pitch.
struct Floodlight {
  GameObject* housing = nullptr;
  GameObject* lamp = nullptr;
  std::shared_ptr<Material> lit;  // the housing's look once switched on
};

/// The housing's centre at `at`, its lamps facing -z (the pitch) and tilted down.
Floodlight buildFloodlight(World& world, glm::vec3 at, float mastHeight);

/// A goalkeeper in the ready stance, in a gold kit, standing on `at`, `scale` times life size.
GameObject& buildMenuGoalkeeper(World& world, const char* name, glm::vec3 at, float yawDegrees, float scale);

}  // namespace sh::content
