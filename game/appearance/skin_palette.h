#pragma once
#include <array>
#include <glm/vec4.hpp>
#include <string_view>

namespace sh {

// Skin tones of every player body, lightest first; indexes are what the skin rules pick.
inline constexpr std::array<std::string_view, 6> kSkinPalette{"white",       "light pink", "beige",
                                                              "light brown", "brown",      "dark brown"};

// The palette entry `index` as a colour (already 8-bit exact). Out-of-range indexes give entry 0.
glm::vec4 skinColor(int index);

// A colour as the GPU stores it: each component clamped to [0, 1], rounded to a byte, divided back.
glm::vec4 to8Bit(glm::vec4 color);

// Which palette entries [lo, hi) a team's skin-mix word allows its outfield players, and how often
// they wear hair. Unknown words are treated as "mix".
struct SkinMix {
  int lo = 0;
  int hi = 6;
  float hairChance = 0.4f;
};
SkinMix skinMixOfWord(std::string_view word);

}  // namespace sh
