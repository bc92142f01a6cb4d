#pragma once
#include <array>
#include <glm/vec2.hpp>

namespace sh::content {

// The lesson's pictures, as sprites: the target and the finger, lifted and pressing.
inline constexpr const char* kTutorialTarget = "Tutorial/target";
inline constexpr const char* kFingerLifted = "Tutorial/fingerLifted";
inline constexpr const char* kFingerPressing = "Tutorial/fingerPressing";
/// Where the fingertip is in both finger pictures, as fractions from the bottom-left.
inline constexpr glm::vec2 kFingerTip{44.0f / 128.0f, 142.0f / 176.0f};
/// Width over height of the finger pictures.
inline constexpr float kFingerAspect = 128.0f / 176.0f;

// The how-to-play slides, as textures (16:9), in the order they are shown, and the page dot.
inline constexpr std::array<const char*, 5> kHowToPlaySlides = {"Tutorial/slideAim", "Tutorial/slideTap",
                                                                "Tutorial/slideDrag", "Tutorial/slideStreak",
                                                                "Tutorial/slideHard"};
inline constexpr const char* kPageDot = "Tutorial/pageDot";

void registerTutorialSprites();

}  // namespace sh::content
