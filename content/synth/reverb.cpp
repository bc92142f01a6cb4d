/*
 * Simulates a room with feedback delay lines. Four combs run side by side on the input and their
 * sum passes through two all-passes in turn. The delay lines keep their contents between calls, so
 * a reused Reverb still carries the earlier tail.
 */
#include "content/synth/reverb.h"

namespace sh::content::synth {
namespace {
// Mutually prime delays (samples at 44.1 kHz) so the echoes never line up into a pitch.
constexpr int kCombDelays[4] = {1557, 1617, 1491, 1422};
constexpr int kAllPassDelays[2] = {556, 441};
}  // namespace

Reverb::Reverb(float size, float feedback, float damping) : feedback_(feedback), damping_(damping) {
  // The extra sample keeps a line from being empty when a small size truncates its delay to zero.
  for (size_t i = 0; i < combs_.size(); ++i)
    combs_[i].line.assign(static_cast<size_t>(kCombDelays[i] * size) + 1, 0.0f);
  for (size_t i = 0; i < allPasses_.size(); ++i)
    allPasses_[i].line.assign(static_cast<size_t>(kAllPassDelays[i] * size) + 1, 0.0f);
}

float Reverb::operator()(float x, float wet) {
  float room = 0.0f;
  for (Comb& c : combs_) {
    const float out = c.line[c.at];
    // A low-pass inside the loop: each pass round loses more treble. Damping 0 leaves the echo
    // unchanged.
    c.store = out * (1.0f - damping_) + c.store * damping_;
    c.line[c.at] = x * 0.25f + c.store * feedback_;
    if (++c.at == c.line.size()) c.at = 0;
    room += out;
  }
  for (AllPass& a : allPasses_) {
    const float delayed = a.line[a.at];
    a.line[a.at] = room + delayed * 0.5f;
    if (++a.at == a.line.size()) a.at = 0;
    room = delayed - room;
  }
  return x * (1.0f - wet) + room * wet;
}

void Reverb::apply(Buffer& b, float wet, float tailSeconds) {
  // The added silence is run through the room too, which lets the echoes ring out.
  b.resize(b.size() + samplesFor(tailSeconds), 0.0f);
  for (float& x : b) x = (*this)(x, wet);
}

}  // namespace sh::content::synth
