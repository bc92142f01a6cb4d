#pragma once
#include <memory>

#include "content/humanoid.h"

namespace sh {
class Animator;
class AnimatorController;
class Text;
}  // namespace sh

namespace sh::content {

// The penalty taker's model on `shooter` (whose own renderer is the fading body): a rig with the
// idles, the run-up, the kick, and the reactions to the outcome.
struct TakerParts {
  HumanoidParts body;
  Animator* animator = nullptr;
  /// The kicking (right) foot; its toe is `kToeOffset` in front of the ankle.
  GameObject* foot = nullptr;
  /// The shirt number, a label on the back.
  Text* shirtNumber = nullptr;
};

inline constexpr glm::vec3 kToeOffset{0.0f, 0.0f, 0.1f};

TakerParts buildTakerModel(World& world, GameObject& shooter);

/// Parameters "runStart", "timeToKick", "celebrate" (triggers), "radostID", "razocarenjeID" (ints).
std::shared_ptr<const AnimatorController> takerController();

}  // namespace sh::content
