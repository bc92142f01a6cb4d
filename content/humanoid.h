#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

#include "engine/core/world.h"

namespace sh {
class Mesh;
class SkinnedMeshRenderer;
class Text;
}  // namespace sh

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
/// The middle of the hand at the end of `forearm` (ForearmL or ForearmR), in that bone's space.
glm::vec3 palmInForearm(Bone forearm);
/// Height of the hips above the ground at rest.
inline constexpr float kHipsHeight = 0.95f;
/// Ground to crown of a standing player.
inline constexpr float kPlayerHeight = 1.86f;

// The five material slots of a player body: 0 shirt, 1 skin (head, forearms), 2 shorts,
// 3 socks and boots, 4 skin (neck, knees). A numbered body has a sixth, the number on its back.
inline constexpr int kSlotCount = 5;
inline constexpr int kNumberSlot = 5;
inline constexpr int kNumberedSlotCount = 6;
using SlotColours = std::array<glm::vec4, kSlotCount>;

struct HumanoidParts {
  GameObject* rig = nullptr;  // bone root, at the player's feet
  std::array<GameObject*, kBoneCount> bones{};
  SkinnedMeshRenderer* body = nullptr;
  GameObject* bone(Bone b) const { return bones[static_cast<size_t>(b)]; }
};

/// Below this height on screen, in pixels, a body draws its far mesh: the same rig and slots with
/// coarser limbs, lit per vertex. In the match at 720 pixels high that is past about 23 m.
inline constexpr float kFarBodyPixels = 80.0f;

/// A player: a rig object "Rig" under `rigParent` holding the bones, and a skinned body with five
/// material slots on `bodyOwner` (its own object or another), with its far mesh. Transparent
/// materials let the body fade out. A numbered body has the sixth slot (white) and starts with a
/// plain back.
HumanoidParts buildHumanoid(World& world, GameObject& rigParent, GameObject& bodyOwner,
                            const SlotColours& colours, bool transparent = false, bool numbered = false);

/// The shirt number's label "ShirtNumber" on the spine, at the back; empty until a side writes it.
Text& addNumberLabel(World& world, const HumanoidParts& body);

/// The numbered body with `number` printed on its back (its first two digits; none: a plain back).
std::shared_ptr<Mesh> numberedBodyMesh(std::string_view number);
/// Its far mesh.
std::shared_ptr<Mesh> numberedFarBodyMesh(std::string_view number);

}  // namespace sh::content
