#include "content/match_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace sh::content {
namespace {

constexpr float kTau = 6.2831853f;
constexpr int kRate = 22050;

// White noise from a fixed seed, so every run sounds the same.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// One-pole low-pass: `cutoff` in Hz.
class LowPass {
 public:
  explicit LowPass(float cutoff) : a_(1.0f - std::exp(-kTau * cutoff / kRate)) {}
  float operator()(float x) { return y_ += a_ * (x - y_); }

 private:
  float a_;
  float y_ = 0.0f;
};

void add(const char* name, float seconds, const std::function<float(float t, int i)>& sample) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  clip->samples.resize(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = std::clamp(sample(static_cast<float>(i) / kRate, static_cast<int>(i)), -1.0f, 1.0f);
  Resources::registerAsset<AudioClip>(std::string("Audio/Match/") + name, clip);
}

float decay(float t, float rate) {
  return std::exp(-rate * t);
}

}  // namespace

void registerMatchSounds() {
  {  // a murmuring stand: band-limited noise with a slow swell, seamless over its 6 s loop
    Noise n(11);
    LowPass lo(700.0f), lo2(120.0f);
    add("crowd", 6.0f, [&](float t, int) {
      float swell = 0.75f + 0.25f * std::sin(kTau * t / 6.0f) * std::sin(kTau * t / 2.0f);
      float x = lo(n.next()) - lo2(n.next()) * 0.5f;
      return 0.35f * swell * x;
    });
  }
  {  // a thump with a short slap on top
    Noise n(23);
    LowPass lo(1800.0f);
    add("kick", 0.25f, [&](float t, int) {
      float body = std::sin(kTau * (90.0f - 120.0f * t) * t) * decay(t, 28.0f);
      return 0.9f * body + 0.4f * lo(n.next()) * decay(t, 60.0f);
    });
  }
  {  // the net taking the ball: a falling rush of noise
    Noise n(37);
    LowPass lo(3000.0f);
    add("netSwoosh", 0.6f, [&](float t, int) {
      float env = std::min(t * 30.0f, 1.0f) * decay(t, 6.0f);
      return 0.6f * env * lo(n.next());
    });
  }
  {  // the roar of a goal: noise swelling over a bright chord
    Noise n(41);
    LowPass lo(1500.0f);
    add("crowdGoal", 3.0f, [&](float t, int) {
      float env = std::min(t * 3.0f, 1.0f) * (t > 2.2f ? decay(t - 2.2f, 3.0f) : 1.0f);
      float chord = std::sin(kTau * 392.0f * t) + std::sin(kTau * 494.0f * t) + std::sin(kTau * 587.0f * t);
      return env * (0.55f * lo(n.next()) + 0.05f * chord);
    });
  }
  {  // a low, vowel-like groan from the stands
    Noise n(53);
    LowPass lo(400.0f);
    add("boo", 1.6f, [&](float t, int) {
      float env = std::min(t * 4.0f, 1.0f) * decay(std::max(t - 1.0f, 0.0f), 4.0f);
      float voice = std::sin(kTau * (140.0f + 6.0f * std::sin(kTau * 5.0f * t)) * t);
      return env * (0.35f * voice * (0.6f + lo(n.next())) + 0.2f * lo(n.next()));
    });
  }
  {  // the referee's pea whistle: a warbling high tone, three blasts
    add("whistle", 1.6f, [&](float t, int) {
      float blast = std::fmod(t, 0.55f) < 0.4f ? 1.0f : 0.0f;
      float f = 2900.0f + 180.0f * std::sin(kTau * 28.0f * t);
      return 0.4f * blast * std::sin(kTau * f * t);
    });
  }
  {  // applause: many small claps at random moments
    Noise n(67), claps(71);
    float clap = 0.0f;
    add("applause", 3.5f, [&](float t, int) {
      if (claps.next() > 0.996f) clap = 1.0f;
      clap *= 0.993f;
      float env = std::min(t * 2.0f, 1.0f) * (t > 2.5f ? decay(t - 2.5f, 2.5f) : 1.0f);
      return 0.5f * env * clap * n.next();
    });
  }
  {  // the post ringing after a hit
    add("postHit", 1.2f, [&](float t, int) {
      float ring = std::sin(kTau * 1250.0f * t) + 0.6f * std::sin(kTau * 3170.0f * t);
      return 0.45f * ring * decay(t, 5.0f);
    });
  }
  {  // a padded slap of leather on a glove
    Noise n(83);
    LowPass lo(900.0f);
    add("gloveContact", 0.2f, [&](float t, int) {
      return 0.8f * lo(n.next()) * decay(t, 35.0f) + 0.3f * std::sin(kTau * 160.0f * t) * decay(t, 30.0f);
    });
  }
  {  // two falling notes: the shot is lost
    add("missed", 0.7f, [&](float t, int) {
      float f = t < 0.3f ? 520.0f : 390.0f;
      float local = t < 0.3f ? t : t - 0.3f;
      return 0.35f * std::sin(kTau * f * t) * decay(local, 6.0f);
    });
  }
}

}  // namespace sh::content
