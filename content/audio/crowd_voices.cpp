/*
 * Synthesizes the raw crowd layers: sung voices, chatter and claps. choir() and babble() fill a
 * quarter-rate buffer, re-tune their vowel formants every 16 samples and have raised() bring the
 * result up to the clip's rate and length, while claps() writes at the full rate. Each of the
 * three draws its random values in sequence from a seeded generator, so an added, dropped or moved
 * draw changes what follows it.
 */
#include "content/audio/crowd_voices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/synth/envelope.h"
#include "content/synth/filters.h"
#include "content/synth/noise.h"
#include "content/synth/oscillator.h"

namespace sh::content::audio {
namespace {

using namespace synth;

// Voices have little above 5 kHz, so they are made at a quarter of the rate and raised after.
constexpr int kDown = 4;
constexpr float kLowRate = static_cast<float>(kRate) / kDown;
// Filters and pitch contours are re-tuned this often (low-rate samples) when they move.
constexpr size_t kTuneEvery = 16;

Vowel mix(const Vowel& a, const Vowel& b, float x) {
  return {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

// Rounds up so that the raised clip does not fall short: 10 samples need 3 low-rate ones, giving
// 12, which raised() cuts to 10.
size_t lowSamplesFor(float seconds) {
  return (samplesFor(seconds) + kDown - 1) / kDown;
}

Buffer raised(const Buffer& low, float seconds) {
  Buffer out = upsample(low, kDown);
  out.resize(samplesFor(seconds));
  return out;
}

}  // namespace

Buffer choir(float seconds, const ChoirSettings& s) {
  const size_t n = lowSamplesFor(seconds);
  // One factor per block, with room for a part block at the end: 40 samples make 3 entries, for
  // the blocks at 0, 16 and 32.
  std::vector<float> contour(n / kTuneEvery + 1, 1.0f);
  if (s.contour)
    for (size_t b = 0; b < contour.size(); ++b)
      contour[b] = s.contour(static_cast<float>(b * kTuneEvery) / kLowRate);
  Buffer sum(n, 0.0f);
  WhiteNoise draw(s.seed);
  // Pitch and loudness move slowly: they are worked out once a block, the loudness eased across it.
  constexpr float kBlockRate = kLowRate / kTuneEvery;
  for (int v = 0; v < s.voices; ++v) {
    // Spreads the voices evenly by interval, not by Hz: between 150 and 300 a draw of 0.5 gives
    // about 212. `lowHz` must be above 0.
    const float base = s.lowHz * std::pow(s.highHz / s.lowHz, draw.uniform());
    Phase phase(draw.uniform(), kLowRate);
    Phase vibrato(draw.uniform(), kBlockRate);
    const float vibratoHz = draw.range(4.0f, 6.5f);
    const uint32_t own = s.seed * 977u + static_cast<uint32_t>(v) * 131u;
    // Both wanders step once a block, so they are given the block rate; at kLowRate they would
    // move 16 times too slowly.
    Wander intonation(own + 7u, draw.range(1.5f, 3.0f), 0.94f, 1.06f, kBlockRate);
    Wander loudness(own + 11u, draw.range(2.0f, 4.0f), 1.0f - s.wander, 1.0f, kBlockRate);
    const float gain = draw.range(0.5f, 1.0f);
    float level = gain * loudness.next();
    for (size_t start = 0; start < n; start += kTuneEvery) {
      const float f =
          base * contour[start / kTuneEvery] * intonation.next() * (1.0f + 0.012f * vibrato.sine(vibratoHz));
      const float nextLevel = gain * loudness.next(), ease = (nextLevel - level) / kTuneEvery;
      for (size_t i = start; i < std::min(start + kTuneEvery, n); ++i, level += ease)
        sum[i] += level * phase.saw(f);
      // Sets the level exactly, so rounding in the easing cannot build up.
      level = nextLevel;
    }
  }
  // The vowel is shared: formants on the sum sound the same as on each voice and cost far less.
  Biquad f1, f2, f3;
  for (size_t i = 0; i < n; ++i) {
    if (i % kTuneEvery == 0) {
      const Vowel w = mix(s.from, s.to, static_cast<float>(i) / static_cast<float>(n));
      f1.setBandPass(w.f1, 2.5f, kLowRate);
      f2.setBandPass(w.f2, 3.5f, kLowRate);
      f3.setBandPass(w.f3, 5.0f, kLowRate);
    }
    const float x = sum[i];
    sum[i] = f1(x) + 0.55f * f2(x) + 0.25f * f3(x);
  }
  return raised(sum, seconds);
}

Buffer babble(float seconds, int streams, uint32_t seed) {
  const size_t n = lowSamplesFor(seconds);
  Buffer out(n, 0.0f);
  WhiteNoise draw(seed);
  const Vowel vowels[] = {kAh, kEh, kOh, kOo};
  for (int s = 0; s < streams; ++s) {
    WhiteNoise noise(seed * 31 + static_cast<uint32_t>(s) * 7 + 3);
    Wander syllables(seed * 17 + static_cast<uint32_t>(s) + 5, draw.range(3.5f, 5.5f), -0.6f, 1.0f, kLowRate);
    Biquad f1, f2;
    Vowel now = vowels[s % 4], next = vowels[(s + 1) % 4];
    float morph = 0.0f;
    // The part of a vowel change made in one block: at 4 changes a second each takes 0.25 s.
    const float morphStep = draw.range(3.0f, 5.0f) * kTuneEvery / kLowRate;
    const float talker = draw.range(0.8f, 1.25f);  // each talker's own vocal tract
    for (size_t i = 0; i < n; ++i) {
      if (i % kTuneEvery == 0) {
        morph += morphStep;
        if (morph >= 1.0f) {
          morph -= 1.0f;
          now = next;
          // The factor 3.99 keeps the index at 3 or less even for a draw of 1.
          next = vowels[static_cast<int>(draw.uniform() * 3.99f)];
        }
        const Vowel w = mix(now, next, morph);
        f1.setBandPass(w.f1 * talker, 3.0f, kLowRate);
        f2.setBandPass(w.f2 * talker, 4.0f, kLowRate);
      }
      // Values below 0 become the gaps between syllables, and squaring deepens the contrast: 0.5
      // gives 0.25.
      const float env = std::max(syllables.next(), 0.0f);
      const float x = noise.next();
      out[i] += env * env * (f1(x) + 0.6f * f2(x));
    }
  }
  return raised(out, seconds);
}

Buffer claps(float seconds, float peakRate, const std::function<float(float t)>& share, uint32_t seed) {
  const size_t n = samplesFor(seconds);
  Buffer out(n, 0.0f);
  if (peakRate <= 0.0f) return out;
  WhiteNoise draw(seed), noise(seed + 101);
  const size_t clapLength = samplesFor(0.025f);
  // Arrivals at the peak rate, each kept with the share of the hands clapping at that moment.
  for (float t = 0.0f;;) {
    // Random waits averaging 1/peakRate seconds; the floor keeps the logarithm finite, so no wait
    // exceeds about 13.8/peakRate.
    t += -std::log(std::max(draw.uniform(), 1e-6f)) / peakRate;
    const size_t at = samplesFor(t);
    if (at >= n) break;
    // A share of 0.5 drops about half the arrivals; time has already moved on, so a dropped one
    // leaves a gap.
    if (draw.uniform() > share(t)) continue;
    Biquad body = Biquad::bandPass(draw.range(800.0f, 2400.0f), draw.range(1.0f, 2.2f));
    Strike env(0.0005f, draw.range(0.003f, 0.007f));
    const float gain = draw.range(0.3f, 1.0f);
    for (size_t i = 0; i < clapLength && at + i < n; ++i)
      out[at + i] += gain * env.next() * body(noise.next());
  }
  return out;
}

}  // namespace sh::content::audio
