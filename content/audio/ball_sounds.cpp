#include "content/audio/ball_sounds.h"

#include "content/synth/envelope.h"
#include "content/synth/filters.h"
#include "content/synth/noise.h"
#include "content/synth/oscillator.h"
#include "content/synth/reverb.h"

namespace sh::content::audio {
namespace {

using namespace synth;

// A dull body blow: a sine whose pitch falls from `fromHz` to `toHz` as it dies away.
Buffer thump(float seconds, float fromHz, float toHz, float sweepSeconds, float decaySeconds) {
  Buffer out(samplesFor(seconds));
  Phase phase;
  Decay sweep(sweepSeconds);
  Strike env(0.001f, decaySeconds);
  for (float& x : out) x = env.next() * phase.sine(toHz + (fromHz - toHz) * sweep.next());
  return out;
}

// A burst of band-passed noise: the slap or pop of a contact.
Buffer burst(float seconds, float centreHz, float q, float decaySeconds, uint32_t seed) {
  Buffer out(samplesFor(seconds));
  WhiteNoise noise(seed);
  Biquad band = Biquad::bandPass(centreHz, q);
  Strike env(0.0004f, decaySeconds);
  for (float& x : out) x = env.next() * band(noise.next());
  return out;
}

}  // namespace

Buffer kick() {
  Buffer out = thump(0.35f, 170.0f, 58.0f, 0.02f, 0.07f);
  mixInto(out, thump(0.35f, 260.0f, 180.0f, 0.01f, 0.025f), 0, 0.35f);
  mixInto(out, burst(0.1f, 650.0f, 1.1f, 0.012f, 3), 0, 1.6f);
  mixInto(out, burst(0.02f, 4000.0f, 0.8f, 0.0015f, 5), 0, 0.8f);
  Reverb(0.8f, 0.7f, 0.5f).apply(out, 0.12f, 0.25f);
  return out;
}

Buffer netSwoosh() {
  constexpr float kLength = 0.9f;
  Buffer out = thump(kLength, 110.0f, 70.0f, 0.02f, 0.04f);
  for (float& x : out) x *= 0.5f;
  WhiteNoise noise(13), grains(17);
  Biquad sweep, soften = Biquad::lowPass(5000.0f);
  Biquad rustleTone = Biquad::bandPass(2200.0f, 0.8f);
  Strike rushEnv(0.008f, 0.16f);
  Decay fall(0.12f), settle(0.25f);
  float rustle = 0.0f, rustleHeard = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    // The rush falls in pitch as the mesh gives and slows the ball.
    const float falling = fall.next();
    if (i % 32 == 0) sweep.setBandPass(900.0f + 2600.0f * falling, 1.2f);
    const float rush = rushEnv.next() * soften(sweep(noise.next()));
    // Ropes slapping one another: sparse ticks, thinning out as the net settles.
    if (grains.uniform() < 0.004f * settle.next()) rustle = grains.range(0.5f, 1.0f);
    rustle *= 0.985f;
    rustleHeard += 0.05f * (rustle - rustleHeard);  // a tick swells in a moment, never steps
    const float tick = rustleHeard * rustleTone(noise.next());
    out[i] += rush + 0.35f * tick;
  }
  Reverb(0.8f, 0.7f, 0.5f).apply(out, 0.1f, 0.2f);
  return out;
}

Buffer postHit() {
  constexpr float kLength = 1.8f;
  // Bending modes of a tube: inharmonic, the higher ones dying sooner.
  struct Mode {
    float ratio, gain, decaySeconds;
  };
  constexpr Mode kModes[] = {
      {1.0f, 1.0f, 0.55f}, {2.756f, 0.7f, 0.32f}, {5.404f, 0.45f, 0.16f}, {8.933f, 0.3f, 0.08f}};
  constexpr float kFundamental = 620.0f;
  Buffer out(samplesFor(kLength), 0.0f);
  for (const Mode& m : kModes)
    for (float detune : {0.9985f, 1.0015f}) {  // a pair a hair apart: the shimmer of a ringing post
      Phase phase;
      Strike env(0.0005f, m.decaySeconds);
      const float f = kFundamental * m.ratio * detune;
      for (float& x : out) x += 0.5f * m.gain * env.next() * phase.sine(f);
    }
  mixInto(out, thump(0.2f, 160.0f, 90.0f, 0.01f, 0.03f), 0, 0.8f);
  mixInto(out, burst(0.05f, 3000.0f, 1.0f, 0.003f, 7), 0, 1.2f);
  Reverb(1.0f, 0.75f, 0.4f).apply(out, 0.15f, 0.3f);
  return out;
}

Buffer gloveContact() {
  Buffer out = thump(0.3f, 130.0f, 75.0f, 0.015f, 0.035f);
  mixInto(out, burst(0.1f, 1300.0f, 1.2f, 0.018f, 11), 0, 1.4f);
  Buffer slap = burst(0.05f, 2600.0f, 0.7f, 0.006f, 19);
  mixInto(out, slap, 0, 0.9f);
  Reverb(0.7f, 0.65f, 0.5f).apply(out, 0.08f, 0.15f);
  return out;
}

}  // namespace sh::content::audio
