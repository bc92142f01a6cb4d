#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/assets.h"

namespace sh::content {

inline constexpr int kGloveDesignCount = 20;
/// The shop's look of a glove the player cannot afford yet, and of one they can but have not bought.
inline constexpr const char* kGloveUnaffordablePath = "Gloves/unaffordable";
inline constexpr const char* kGloveAffordablePath = "Gloves/affordable";
/// The frame that marks the chosen glove's button, and the card (white, to be tinted) each glove
/// sits on.
inline constexpr const char* kGloveHighlightPath = "UI/Shop/gloveHighlight";
inline constexpr const char* kGloveCardPath = "UI/Shop/gloveCard";

/// "Gloves/<index>": one design per glove index, worn in the shop and in the match alike.
std::string gloveDesignPath(int index);

/// Registers the twenty designs, the two shop looks, the highlight and the card. They are painted once per
/// process.
void registerGloveDesigns();

// Where the parts of the glove lie on every design texture (u across, v down, 0..1), so that the
// match model can take each part's colours from the same picture the shop shows.
struct UvBox {
  glm::vec2 min, max;
};
enum class GlovePart { Hand, Cuff, Finger0, Finger1, Finger2, Finger3, Thumb };
UvBox gloveUv(GlovePart part);

}  // namespace sh::content
