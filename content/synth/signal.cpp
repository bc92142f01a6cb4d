/*
 * Whole-buffer tools for finishing synthesized sound: measuring level, shaping, mixing, looping
 * and raising the sample rate. Most change the buffer they are given, while seamlessLoop and
 * upsample return a new one. Level changes build on peakOf, and upsample smooths with the Biquad
 * low-pass.
 */
#include "content/synth/signal.h"

#include <algorithm>
#include <cmath>

#include "content/synth/filters.h"

namespace sh::content::synth {

float peakOf(const Buffer& b) {
  float p = 0.0f;
  for (float x : b) p = std::max(p, std::abs(x));
  return p;
}

float rmsOf(const Buffer& b) {
  if (b.empty()) return 0.0f;
  // Summed in double, since a long float sum would lose small squares.
  double sum = 0.0;
  for (float x : b) sum += static_cast<double>(x) * x;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
}

void normalizePeak(Buffer& b, float peak) {
  const float p = peakOf(b);
  // A silent or empty buffer has no peak to divide by and stays as it is.
  if (p <= 0.0f) return;
  const float g = peak / p;
  for (float& x : b) x *= g;
}

void saturate(Buffer& b, float drive) {
  if (drive <= 0.0f) return;
  // Normalizing first makes drive act alike on quiet and loud input. The scale then maps a peak of
  // 1 back to 1.
  normalizePeak(b, 1.0f);
  const float scale = 1.0f / std::tanh(drive);
  for (float& x : b) x = scale * std::tanh(drive * x);
}

void fadeEdges(Buffer& b, float inSeconds, float outSeconds) {
  const size_t in = std::min(samplesFor(inSeconds), b.size());
  const size_t out = std::min(samplesFor(outSeconds), b.size());
  // Half a cosine rises from exactly 0 at the first sample; the second loop mirrors it from the
  // last. On a short buffer the two fades overlap and multiply.
  for (size_t i = 0; i < in; ++i) b[i] *= 0.5f - 0.5f * std::cos(3.14159265f * static_cast<float>(i) / in);
  for (size_t i = 0; i < out; ++i)
    b[b.size() - 1 - i] *= 0.5f - 0.5f * std::cos(3.14159265f * static_cast<float>(i) / out);
}

// With 10 samples in dst, a 4-sample src at 8 fills 8 and 9; wrap puts the rest at 0 and 1,
// otherwise they are dropped. The empty check also guards the modulo.
void mixInto(Buffer& dst, const Buffer& src, size_t at, float gain, bool wrap) {
  if (dst.empty()) return;
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = at + i;
    if (j >= dst.size()) {
      if (!wrap) return;
      j %= dst.size();
    }
    dst[j] += gain * src[i];
  }
}

Buffer seamlessLoop(const Buffer& rendered, size_t length, size_t overlap) {
  // Only material past length can be faded in: 1100 rendered samples with length 1000 cut an
  // overlap of 200 to 100. This also keeps the reads at length + i in range.
  overlap = std::min({overlap, length, rendered.size() - std::min(rendered.size(), length)});
  Buffer out(rendered.begin(),
             rendered.begin() + static_cast<std::ptrdiff_t>(std::min(length, rendered.size())));
  out.resize(length, 0.0f);
  for (size_t i = 0; i < overlap; ++i) {
    // Uncorrelated material keeps its loudness through an equal-power fade.
    const float a = 1.5707963f * static_cast<float>(i) / static_cast<float>(overlap);
    // At i = 0 this is rendered[length], the natural successor of the loop's last sample, so the
    // seam is continuous.
    out[i] = rendered[i] * std::sin(a) + rendered[length + i] * std::cos(a);
  }
  return out;
}

Buffer upsample(const Buffer& low, int factor, bool loop) {
  Buffer out(low.size() * static_cast<size_t>(factor), 0.0f);
  if (low.empty()) return out;
  // Straight lines between the samples, then two low-passes to take off the corners' images.
  const float cutoff = 0.4f * kRate / static_cast<float>(factor);
  Biquad a = Biquad::lowPass(cutoff), b = Biquad::lowPass(cutoff);
  auto raise = [&](size_t i, float* into) {
    const float from = low[i];
    // The last sample leads to the first in a loop, and down to silence otherwise.
    const float to = i + 1 < low.size() ? low[i + 1] : (loop ? low[0] : 0.0f);
    for (int k = 0; k < factor; ++k) {
      const float x = b(a(from + (to - from) * static_cast<float>(k) / static_cast<float>(factor)));
      if (into) into[k] = x;
    }
  };
  // A loop's filters first hear its end, as they will each time it comes round.
  if (loop)
    for (size_t i = low.size() - std::min<size_t>(low.size(), 2048); i < low.size(); ++i) raise(i, nullptr);
  for (size_t i = 0; i < low.size(); ++i) raise(i, &out[i * static_cast<size_t>(factor)]);
  return out;
}

}  // namespace sh::content::synth
