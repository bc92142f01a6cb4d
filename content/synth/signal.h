#pragma once
#include <cstddef>
#include <vector>

namespace sh::content::synth {

// Every clip is made at the usual device rate, so a loop plays without being resampled.
inline constexpr int kRate = 44100;
inline constexpr float kTau = 6.28318530718f;

/// Mono samples at kRate, nominally -1..1.
using Buffer = std::vector<float>;

inline size_t samplesFor(float seconds) {
  return static_cast<size_t>(seconds * kRate + 0.5f);
}
inline float secondsAt(size_t index) {
  return static_cast<float>(index) / kRate;
}

float peakOf(const Buffer& b);
float rmsOf(const Buffer& b);
/// Scales so that the loudest sample is `peak`; a silent buffer stays silent.
void normalizePeak(Buffer& b, float peak);
/// A soft limit: `drive` above 0 rounds off the loudest peaks, so a dense sound gets louder at the
/// same peak. The result keeps within -1..1.
void saturate(Buffer& b, float drive);
/// Raised-cosine fades at both ends, so a one-shot never starts or stops with a click.
void fadeEdges(Buffer& b, float inSeconds, float outSeconds);
/// Adds `src` × `gain` from `at`; what runs past the end wraps to the start when `wrap`, else is cut.
void mixInto(Buffer& dst, const Buffer& src, size_t at, float gain = 1.0f, bool wrap = false);
/// `rendered` holds `length` samples and then at least `overlap` more; returns a buffer of `length`
/// whose end runs on into its start: the extra tail is cross-faded (equal power) over the head.
Buffer seamlessLoop(const Buffer& rendered, size_t length, size_t overlap);
/// Raises material made at kRate / `factor` (for what has nothing high, far cheaper to make) to kRate.
/// A `loop` is treated as running on into its start, so it stays seamless.
Buffer upsample(const Buffer& low, int factor, bool loop = false);

}  // namespace sh::content::synth
