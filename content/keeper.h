#pragma once
#include <memory>

#include "content/humanoid.h"

namespace sh {
class Animator;
class AnimatorController;
}  // namespace sh

namespace sh::content {

// The goalkeeper's model on `keeper`, whose origin is at hip height (kKeeperOriginHeight above the
// ground) so that a push a little above it turns the body into the dive.
struct KeeperParts {
  /// The first child: an undrawn silhouette whose mesh bounds give the keeper's height.
  GameObject* silhouette = nullptr;
  /// Carries the skinned body with the five material slots.
  GameObject* base = nullptr;
  /// At the soles; the scene gives it the box the keeper stands on.
  GameObject* footsteps = nullptr;
  HumanoidParts body;
  Animator* animator = nullptr;
};

inline constexpr float kKeeperOriginHeight = kHipsHeight;

KeeperParts buildKeeperModel(World& world, GameObject& keeper);

/// Int "animID" (-1 until a dive) and bool "gkpMirror"; dive states "Dive_<id>" and
/// "Dive_<id>_Mirror" for ids 0, 1, 2, 3, 5 and 6.
std::shared_ptr<const AnimatorController> keeperController();

}  // namespace sh::content
