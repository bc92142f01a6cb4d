#pragma once

#include <cstddef>
#include <string>

#include <glm/vec4.hpp>

namespace sh {

// The fixed list of colour names that the team table uses for kits and the game uses for skins and
// keepers. Every colour is opaque and an exact multiple of 1/255.
class MyColorTable {
 public:
  // Blanks at both ends and letter case are ignored; an unknown name gives opaque black.
  static glm::vec4 GetColor(const std::string& color);
  // Name of the nearest colour by red, green, blue distance (alpha ignored); the earlier entry wins a
  // tie. Empty when nothing lies closer than 99 (only for arguments far outside [0, 1] or NaN).
  static std::string FindColor(const glm::vec4& color);
  // Whether GetColor finds the name, which tells a real "black" from an unknown name.
  static bool Has(const std::string& color);

  static size_t size();
  static const std::string& nameAt(size_t index);
};

}  // namespace sh
