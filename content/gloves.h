#pragma once
#include <array>

#include "engine/core/world.h"

namespace sh::content {

// The player's pair of gloves, drawn. The pair's frame: x across, y up, z towards the goal. Each
// glove object sits at the pair's centre turned half round (palm towards the shooter), its mesh
// kGloveSpread to its own side, so that the glove's position and turn can spread the pair around a
// held ball. The catch zone lies kCatchReach in front of the pair, so a ball held at that distance
// along its z sits between the palms.
struct GlovePair {
  GameObject* root = nullptr;
  std::array<GameObject*, 2> gloves{};  // left (side -1), right (side +1)
  GameObject* catchZone = nullptr;
};

inline constexpr float kGloveSpread = 0.1f;
inline constexpr float kCatchReach = 0.55f;

GlovePair buildGloveModels(World& world, const char* name);

}  // namespace sh::content
