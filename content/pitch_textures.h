#pragma once
#include <memory>

#include "engine/core/assets.h"

namespace sh::content {

/// Metres of pitch one repeat of the grass texture covers: two mowing stripes.
inline constexpr float kGrassRepeat = 11.0f;

// Grass in a light and a dark mowing stripe across the texture's v, with fine blade noise.
std::shared_ptr<Texture> grassTexture();
/// Advertising boards: bold blocks of colour and white bars standing in for the sponsors' names.
std::shared_ptr<Texture> boardsTexture();

}  // namespace sh::content
