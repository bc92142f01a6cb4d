/*
 * Turns palette indexes and skin-mix words into tones and ranges, and snaps colours to whole byte
 * steps.
 */
#include "game/appearance/skin_palette.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/appearance/my_color_table.h"

namespace sh {

glm::vec4 skinColor(int index) {
  if (index < 0 || index >= static_cast<int>(kSkinPalette.size())) index = 0;
  return to8Bit(MyColorTable::GetColor(std::string(kSkinPalette[static_cast<size_t>(index)])));
}

glm::vec4 to8Bit(glm::vec4 color) {
  // For example, 0.5 becomes 127.5, rounds up to 128 and comes back as about 0.502.
  for (int i = 0; i < 4; ++i) color[i] = std::round(std::clamp(color[i], 0.0f, 1.0f) * 255.0f) / 255.0f;
  return color;
}

SkinMix skinMixOfWord(std::string_view word) {
  if (word == "caucasian") return {0, 3, 0.4f};
  if (word == "asian") return {0, 2, 0.4f};
  if (word == "latino") return {1, 3, 0.4f};
  // The upper end is exclusive, so this allows entries 3, 4 and 5.
  if (word == "black") return {3, 6, 0.2f};
  return {0, 6, 0.4f};  // "mix" and anything unknown
}

}  // namespace sh
