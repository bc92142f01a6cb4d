#pragma once
#include <memory>

#include "content/humanoid.h"

namespace sh {
class Animator;
class AnimatorController;
class Text;
}  // namespace sh

namespace sh::content {

// An outfield player (defender or background player) on `player`, whose origin is at
// kOutfieldOriginHeight above the ground, where the director drops its background copies.
struct OutfieldParts {
  /// Carries the skinned body with the five material slots and the number's sixth.
  GameObject* base = nullptr;
  /// The shirt number, a label on the back (ShirtNumberPrint puts it on the shirt).
  Text* shirtNumber = nullptr;
  HumanoidParts body;
  Animator* animator = nullptr;
};

inline constexpr float kOutfieldOriginHeight = 1.0f;
/// The float parameter the director sets by its numeric id on background players: above one half the
/// player idles looking around, else it stands.
inline constexpr int kIdleVariantParameter = 5;

OutfieldParts buildOutfieldModel(World& world, GameObject& player);

/// Triggers "run", "tackle", "walk", "backToIdle"; float "idleVariant" registered under id 5.
std::shared_ptr<const AnimatorController> outfieldController();

}  // namespace sh::content
