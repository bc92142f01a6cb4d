/*
 * Builds the crowd clips by layering filtered noise, choir voices, babble and claps, each at its
 * own gain. The bed is folded into a loop; the other clips are shaped by a loudness curve over
 * time and given reverb. The order counts: a layer mixed in after the curve escapes it, and the
 * reverb follows the curve so that its tail is not cut down with the voices.
 */
#include "content/audio/crowd_sounds.h"

#include "content/audio/crowd_voices.h"
#include "content/synth/envelope.h"
#include "content/synth/filters.h"
#include "content/synth/noise.h"
#include "content/synth/reverb.h"

namespace sh::content::audio {
namespace {

using namespace synth;

/// Pink noise band-passed to where a crowd's voices are.
Buffer standsNoise(float seconds, float low, float high, uint32_t seed) {
  PinkNoise noise(seed);
  // The filters run in series, so what is left lies between `low` and `high`: 180 to 1800 Hz for
  // the bed.
  Biquad hp = Biquad::highPass(low), lp = Biquad::lowPass(high);
  Buffer out(samplesFor(seconds));
  for (float& x : out) x = lp(hp(noise.next()));
  return out;
}

void addScaled(Buffer& dst, const Buffer& src, float gain) {
  mixInto(dst, src, 0, gain);
}

}  // namespace

Buffer crowdBed() {
  // The render is 0.6 s longer than the loop, 8.6 s for 8, which gives seamlessLoop the stretch it
  // overlaps.
  constexpr float kLoop = 8.0f, kOverlap = 0.6f, kRender = kLoop + kOverlap;
  Buffer bed = standsNoise(kRender, 180.0f, 1800.0f, 5);
  Wander swell(19, 0.35f, 0.7f, 1.0f);
  // Only the noise swells, between 0.7 and 1; babble, murmur and rumble are added afterwards and
  // keep their own levels.
  for (float& x : bed) x *= swell.next();
  addScaled(bed, babble(kRender, 6, 23), 0.55f);
  ChoirSettings murmur;
  murmur.voices = 10;
  murmur.lowHz = 110.0f;
  murmur.highHz = 260.0f;
  murmur.from = kEh;
  murmur.to = kOh;
  murmur.wander = 0.9f;
  murmur.seed = 29;
  addScaled(bed, choir(kRender, murmur), 0.12f);
  WhiteNoise rumbleNoise(31);
  Biquad rumble = Biquad::lowPass(120.0f);
  for (float& x : bed) x += 0.6f * rumble(rumbleNoise.next());
  return seamlessLoop(bed, samplesFor(kLoop), samplesFor(kOverlap));
}

Buffer crowdRoar() {
  constexpr float kLength = 3.5f;
  auto env = [](float t) { return rise(t, 0.45f) * decay(t - 1.5f, 0.9f); };
  Buffer roar = standsNoise(kLength, 250.0f, 2600.0f, 41);
  ChoirSettings shout;
  shout.voices = 24;
  shout.lowHz = 200.0f;
  shout.highHz = 460.0f;
  shout.contour = [](float t) { return 0.9f + 0.12f * rise(t, 0.5f) - 0.05f * rise(t - 1.5f, 1.5f); };
  shout.from = kAh;
  shout.to = kEh;
  shout.wander = 0.3f;
  shout.seed = 43;
  addScaled(roar, choir(kLength, shout), 0.22f);
  addScaled(roar, babble(kLength, 4, 47), 0.5f);
  addScaled(roar,
            claps(
                kLength, 180.0f, [](float t) { return rise(t - 0.6f, 0.6f); }, 53),
            0.6f);
  // The claps are shaped twice: by their own late start at 0.6 s and by this curve, together with
  // the voices.
  for (size_t i = 0; i < roar.size(); ++i) roar[i] *= env(secondsAt(i));
  Reverb(1.0f, 0.78f, 0.4f).apply(roar, 0.2f, 0.3f);
  return roar;
}

Buffer crowdOoh() {
  constexpr float kLength = 2.4f;
  auto env = [](float t) { return rise(t, 0.3f) * decay(t - 0.7f, 0.5f); };
  ChoirSettings ooh;
  ooh.voices = 20;
  ooh.lowHz = 150.0f;
  ooh.highHz = 330.0f;
  ooh.contour = [](float t) { return 0.95f + 0.1f * rise(t, 0.4f) - 0.14f * rise(t - 0.5f, 1.0f); };
  ooh.from = kOo;
  ooh.to = kOh;
  ooh.wander = 0.25f;
  ooh.seed = 61;
  Buffer out = choir(kLength, ooh);
  addScaled(out, standsNoise(kLength, 200.0f, 1200.0f, 67), 2.5f);
  for (size_t i = 0; i < out.size(); ++i) out[i] *= env(secondsAt(i));
  // Added after the curve, so the claps follow only their own, later one, which starts at 0.6 s
  // when the voices are about to fade.
  addScaled(out,
            claps(
                kLength, 120.0f, [](float t) { return rise(t - 0.6f, 0.4f) * decay(t - 1.2f, 0.5f); }, 71),
            0.5f);
  Reverb(1.0f, 0.78f, 0.4f).apply(out, 0.2f, 0.3f);
  return out;
}

Buffer crowdBoo() {
  constexpr float kLength = 2.0f;
  ChoirSettings boo;
  boo.voices = 18;
  boo.lowHz = 95.0f;
  boo.highHz = 170.0f;
  boo.contour = [](float t) { return 1.0f - 0.06f * rise(t - 0.8f, 1.0f); };
  // The same vowel at both ends keeps the formants still, so the jeer's fall comes from the
  // contour alone.
  boo.from = kOo;
  boo.to = kOo;
  boo.wander = 0.3f;
  boo.seed = 83;
  Buffer out = choir(kLength, boo);
  addScaled(out, standsNoise(kLength, 120.0f, 600.0f, 89), 1.5f);
  for (size_t i = 0; i < out.size(); ++i) out[i] *= hold(secondsAt(i), 0.35f, 1.1f, 0.6f);
  Reverb(1.0f, 0.78f, 0.45f).apply(out, 0.2f, 0.3f);
  return out;
}

Buffer applause() {
  constexpr float kLength = 5.0f;
  auto share = [](float t) { return rise(t, 0.3f) * decay(t - 2.6f, 0.9f); };
  Buffer out = claps(kLength, 260.0f, share, 97);
  Buffer cheer = standsNoise(kLength, 300.0f, 2400.0f, 101);
  ChoirSettings voices;
  voices.voices = 12;
  voices.lowHz = 240.0f;
  voices.highHz = 520.0f;
  voices.from = kEh;
  voices.to = kAh;
  voices.wander = 0.7f;
  voices.seed = 103;
  addScaled(cheer, choir(kLength, voices), 0.15f);
  // The claps in `out` were already thinned by `share`, so just the cheer is multiplied by it
  // here, at half strength.
  for (size_t i = 0; i < cheer.size(); ++i) cheer[i] *= 0.5f * share(secondsAt(i));
  addScaled(out, cheer, 1.0f);
  Reverb(1.1f, 0.8f, 0.35f).apply(out, 0.25f, 0.4f);
  return out;
}

}  // namespace sh::content::audio
