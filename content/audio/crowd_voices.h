#pragma once
#include <cstdint>
#include <functional>

#include "content/synth/signal.h"

namespace sh::content::audio {

using synth::Buffer;

/// The three formants of a vowel, Hz.
struct Vowel {
  float f1, f2, f3;
};
inline constexpr Vowel kAh{750.0f, 1200.0f, 2600.0f};
inline constexpr Vowel kEh{530.0f, 1840.0f, 2480.0f};
inline constexpr Vowel kOh{480.0f, 850.0f, 2600.0f};
inline constexpr Vowel kOo{320.0f, 800.0f, 2250.0f};

struct ChoirSettings {
  int voices = 16;
  float lowHz = 150.0f, highHz = 300.0f;
  /// Pitch factor over time (1 = as drawn): the rise of a cheer or the fall of a groan.
  std::function<float(float t)> contour;
  /// The vowel sung, moving from `from` to `to` over the clip.
  Vowel from = kAh, to = kAh;
  /// How much each voice's loudness wanders (0 steady .. 1 coming and going).
  float wander = 0.5f;
  uint32_t seed = 1;
};

/// Many voiced throats at once: detuned, wavering sawtooth voices through the vowel's formants.
Buffer choir(float seconds, const ChoirSettings& settings);

/// Unvoiced chatter: noise through moving vowel formants, in bursts at the pace of syllables.
Buffer babble(float seconds, int streams, uint32_t seed);

/// Hands clapping, `peakRate` claps a second when `share(t)` (0..1) of them clap; each clap is a
/// short burst of band-passed noise.
Buffer claps(float seconds, float peakRate, const std::function<float(float t)>& share, uint32_t seed);

}  // namespace sh::content::audio
