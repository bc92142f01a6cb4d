/*
 * Synthesizes a looping tune sample by sample and registers it as an audio clip, so no sound file
 * is loaded.
 */
#include "content/sounds.h"

#include <cmath>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace sh::content {
namespace {

constexpr float kTau = 6.2831853f;
constexpr int kRate = 22050;

// A gentle looping stadium tune: a chord progression with a soft pulse.
std::shared_ptr<AudioClip> soundtrack() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "soundtrack";
  clip->sampleRate = kRate;
  const float chords[4][3] = {
      {261.6f, 329.6f, 392.0f}, {220.0f, 261.6f, 329.6f}, {174.6f, 220.0f, 261.6f}, {196.0f, 246.9f, 293.7f}};
  // Half a second, 11025 samples. Sixteen beats make 176400 samples, 8 s: four bars, one chord
  // each.
  const int beat = kRate / 2;
  clip->samples.resize(static_cast<size_t>(beat * 16));
  for (size_t i = 0; i < clip->samples.size(); ++i) {
    int bar = static_cast<int>(i / static_cast<size_t>(beat * 4)) % 4;
    float t = static_cast<float>(i) / kRate;
    float inBeat = static_cast<float>(i % static_cast<size_t>(beat)) / beat;
    // The pulse restarts at 1.0 on each beat and sinks to about 0.61 before the next.
    float env = 0.6f + 0.4f * std::exp(-4.0f * inBeat);
    float s = 0.0f;
    for (float f : chords[bar]) s += std::sin(kTau * f * t);
    // Three sines sum to at most 3, so samples stay within 0.24.
    clip->samples[i] = 0.08f * env * s;
  }
  return clip;
}

}  // namespace

void registerSounds() {
  Resources::registerAsset<AudioClip>("Audio/soundtrack", soundtrack());
}

}  // namespace sh::content
