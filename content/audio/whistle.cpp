/*
 * Synthesizes three blasts into one buffer, sample by sample: a trill shakes the pitch and
 * loudness of a tone with two weak harmonics, and noise filtered two ways adds the breath. Reverb
 * then runs over the finished buffer.
 */
#include "content/audio/whistle.h"

#include "content/synth/envelope.h"
#include "content/synth/filters.h"
#include "content/synth/noise.h"
#include "content/synth/oscillator.h"
#include "content/synth/reverb.h"

namespace sh::content::audio {

using namespace synth;

Buffer whistle() {
  struct Blast {
    float start, length;
  };
  constexpr Blast kBlasts[] = {{0.05f, 0.26f}, {0.45f, 0.26f}, {0.86f, 1.05f}};
  // The last blast is held until 0.86 + 1.05 = 1.91 s, which leaves 0.19 s of the buffer for its
  // fade.
  constexpr float kLength = 2.1f, kPitch = 2950.0f;
  Buffer out(samplesFor(kLength), 0.0f);
  WhiteNoise noise(59);
  Wander trillRate(61, 3.0f, 24.0f, 34.0f);
  Biquad breath = Biquad::bandPass(kPitch, 6.0f);
  OnePole hiss(5000.0f);
  Phase tone, trill;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i);
    float env = 0.0f, scoop = 0.0f;
    for (const Blast& b : kBlasts) {
      env += hold(t - b.start, 0.02f, b.length, 0.05f);
      scoop += 1.0f - rise(t - b.start, 0.05f);  // each blast starts a little flat
    }
    // The pea rattling in the chamber shakes both pitch and loudness.
    const float rattle = trill.sine(trillRate.next());
    const float f = kPitch * (1.0f + 0.025f * rattle - 0.04f * std::min(scoop, 1.0f));
    const float p = tone.step(f);
    const float voice = sineOfCycles(p) + 0.12f * sineOfCycles(2.0f * p) + 0.03f * sineOfCycles(3.0f * p);
    const float air = noise.next();
    // A rattle from -1 to 1 scales the envelope by 0.6 to 1.0, so the trill dips the tone without
    // silencing it.
    const float amp = env * (0.8f + 0.2f * rattle);
    out[i] = amp * (voice + 0.9f * breath(air)) + env * 0.04f * hiss.highPass(air);
  }
  Reverb(1.2f, 0.8f, 0.3f).apply(out, 0.2f, 0.4f);
  return out;
}

}  // namespace sh::content::audio
