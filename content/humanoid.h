#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/world.h"

namespace sh {
class SkinnedMeshRenderer;
}

namespace sh::content {

// The bones of every player model, parents before children. Animation tracks address them by their
// path below the rig object (the one that carries the Animator).
enum class Bone {
  Hips,
  Spine,
  Head,
  ArmL,
  ForearmL,
  ArmR,
  ForearmR,
  ThighL,
  ShinL,
  FootL,
  ThighR,
  ShinR,
  FootR
};
inline constexpr int kBoneCount = 13;

/// "Hips/ThighR/ShinR/FootR" and so on.
const char* bonePath(Bone bone);
/// Where a bone sits in its parent when the player stands at rest (metres, y up, facing +z).
glm::vec3 boneRestPosition(Bone bone);
/// Height of the hips above the ground at rest.
inline constexpr float kHipsHeight = 0.95f;
/// Ground to crown of a standing player.
inline constexpr float kPlayerHeight = 1.86f;

// The five material slots of a player body: 0 shirt, 1 skin (head, forearms), 2 shorts,
// 3 socks and boots, 4 skin (neck, knees).
using SlotColours = std::array<glm::vec4, 5>;

struct HumanoidParts {
  GameObject* rig = nullptr;  // bone root, at the player's feet
  std::array<GameObject*, kBoneCount> bones{};
  SkinnedMeshRenderer* body = nullptr;
  GameObject* bone(Bone b) const { return bones[static_cast<size_t>(b)]; }
};

/// A player: a rig object "Rig" under `rigParent` holding the bones, and a skinned body with five
/// material slots on `bodyOwner` (its own object or another). Transparent materials let the body
/// fade out.
HumanoidParts buildHumanoid(World& world, GameObject& rigParent, GameObject& bodyOwner,
                            const SlotColours& colours, bool transparent = false);

}  // namespace sh::content
