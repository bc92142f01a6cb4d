#include "content/audio/menu_sounds.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "content/synth/envelope.h"
#include "content/synth/filters.h"
#include "content/synth/noise.h"
#include "content/synth/oscillator.h"
#include "content/synth/reverb.h"

namespace sh::content::audio {
namespace {

using namespace synth;

constexpr float kBeat = 0.5f;  // 120 beats a minute
// Keys, bass and tune have nothing above 9 kHz: they are made at half the rate, then raised.
constexpr int kDown = 2;
constexpr float kTonalRate = static_cast<float>(kRate) / kDown;
constexpr int kBars = 8;
constexpr float kLoopSeconds = kBars * 4 * kBeat;
// Long enough for the room's echoes to have died down to nothing.
constexpr float kRoomWarmUp = 3.0f;

struct Note {
  float beat;  // from the start of the bar
  float beats;
  int midi;
};

// One chord per bar: C Am F G C Am Dm G, played as keys (three notes) and a bass root.
constexpr std::array<std::array<int, 3>, kBars> kChords{{{60, 64, 67},
                                                         {57, 60, 64},
                                                         {57, 60, 65},
                                                         {55, 59, 62},
                                                         {60, 64, 67},
                                                         {57, 60, 64},
                                                         {57, 62, 65},
                                                         {55, 59, 62}}};
constexpr std::array<int, kBars> kBassRoots{36, 33, 41, 43, 36, 33, 38, 43};

// The tune, bar by bar; it ends on G so that the loop resolves into its first bar.
const std::array<std::vector<Note>, kBars>& melody() {
  static const std::array<std::vector<Note>, kBars> bars{{
      {{0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 81}, {2, 1.5f, 79}, {3.5f, 0.5f, 76}},
      {{0, 1, 74}, {1, 0.5f, 76}, {1.5f, 1.5f, 72}, {3, 1, 69}},
      {{0, 1, 72}, {1, 0.5f, 74}, {1.5f, 0.5f, 77}, {2, 1.5f, 81}, {3.5f, 0.5f, 79}},
      {{0, 2, 79}, {2, 1, 74}, {3, 1, 71}},
      {{0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 81}, {2, 1.5f, 84}, {3.5f, 0.5f, 81}},
      {{0, 1, 79}, {1, 0.5f, 76}, {1.5f, 1, 72}, {2.5f, 0.5f, 76}, {3, 1, 74}},
      {{0, 1, 77}, {1, 0.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 69}, {3, 1, 74}},
      {{0, 1, 71}, {1, 1, 74}, {2, 2, 79}},
  }};
  return bars;
}

size_t at(int bar, float beat, float rate = kRate) {
  return static_cast<size_t>((static_cast<float>(bar) * 4.0f + beat) * kBeat * rate + 0.5f);
}

size_t tonalSamples(float seconds) {
  return static_cast<size_t>(seconds * kTonalRate + 0.5f);
}
float tonalSeconds(size_t i) {
  return static_cast<float>(i) / kTonalRate;
}

// An electric-piano-like tone: a sine phase-modulated by another at the same pitch, the
// brightness dying faster than the note.
Buffer keysNote(float hz, float seconds) {
  Buffer out(tonalSamples(seconds + 0.3f));
  Phase carrier(0.0f, kTonalRate), modulator(0.0f, kTonalRate);
  Decay brightness(0.12f, kTonalRate), body(0.9f, kTonalRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float index = 0.25f + 1.2f * brightness.next();
    const float m = modulator.sine(hz);
    out[i] = hold(tonalSeconds(i), 0.004f, seconds, 0.3f) * body.next() *
             sineOfCycles(carrier.step(hz) + index * m / kTau);
  }
  return out;
}

// A mallet-like lead: the fundamental and a bright fourth partial struck at once.
Buffer leadNote(float hz, float seconds) {
  Buffer out(tonalSamples(seconds + 0.35f));
  Phase a(0.0f, kTonalRate), b(0.0f, kTonalRate), vibrato(0.0f, kTonalRate);
  Decay mallet(0.05f, kTonalRate), ring(0.35f, kTonalRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = tonalSeconds(i);
    const float wobble = 1.0f + 0.003f * rise(t, 0.3f) * vibrato.sine(5.0f);
    const float body = a.sine(hz * wobble) + 0.25f * b.sine(4.0f * hz) * mallet.next();
    out[i] = hold(t, 0.005f, seconds, 0.35f) * (0.4f + 0.6f * ring.next()) * body;
  }
  return out;
}

// A round, plucked bass with a little second and third harmonic so small speakers carry it.
Buffer bassNote(float hz, float seconds) {
  Buffer out(tonalSamples(seconds + 0.1f));
  Phase phase(0.0f, kTonalRate);
  Decay body(0.5f, kTonalRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = tonalSeconds(i);
    const float p = phase.step(hz);
    const float tone = sineOfCycles(p) + 0.35f * sineOfCycles(2.0f * p) + 0.12f * sineOfCycles(3.0f * p);
    out[i] = hold(t, 0.005f, seconds, 0.08f) * body.next() * tone;
  }
  return out;
}

Buffer kickDrum() {
  Buffer out(samplesFor(0.25f));
  Phase phase;
  Strike env(0.002f, 0.06f);
  Decay sweep(0.03f);
  for (float& x : out) x = env.next() * phase.sine(50.0f + 70.0f * sweep.next());
  return out;
}

Buffer noiseHit(float seconds, float lowCut, float highCut, float decaySeconds, uint32_t seed) {
  Buffer out(samplesFor(seconds));
  WhiteNoise noise(seed);
  Biquad hp = Biquad::highPass(lowCut), lp = Biquad::lowPass(highCut);
  Strike env(0.001f, decaySeconds);
  for (float& x : out) x = env.next() * lp(hp(noise.next()));
  return out;
}

// Each note is made once, however often the tune plays it.
class NoteCache {
 public:
  explicit NoteCache(Buffer (*make)(float hz, float seconds)) : make_(make) {}
  const Buffer& operator()(int midi, float seconds) {
    auto [it, added] = notes_.try_emplace({midi, seconds});
    if (added) it->second = make_(noteHz(midi), seconds);
    return it->second;
  }

 private:
  Buffer (*make_)(float, float);
  std::map<std::pair<int, float>, Buffer> notes_;
};

}  // namespace

Buffer menuTheme() {
  const size_t length = samplesFor(kLoopSeconds), tonalLength = tonalSamples(kLoopSeconds);
  Buffer tonal(tonalLength, 0.0f), drums(length, 0.0f);
  NoteCache keys(keysNote), bass(bassNote), lead(leadNote);
  for (int bar = 0; bar < kBars; ++bar) {
    // Keys push the beat: on one, on the "and" of two and on four.
    for (float beat : {0.0f, 1.5f, 3.0f})
      for (int midi : kChords[static_cast<size_t>(bar)])
        mixInto(tonal, keys(midi, beat == 1.5f ? 0.6f : 0.4f), at(bar, beat, kTonalRate), 0.16f, true);
    const int root = kBassRoots[static_cast<size_t>(bar)];
    const Note line[] = {{0, 1.4f, root}, {1.5f, 0.4f, root}, {2, 1, root + 7}, {3.5f, 0.4f, root + 12}};
    for (const Note& n : line)
      mixInto(tonal, bass(n.midi, n.beats * kBeat), at(bar, n.beat, kTonalRate), 0.4f, true);
    for (const Note& n : melody()[static_cast<size_t>(bar)])
      mixInto(tonal, lead(n.midi, n.beats * kBeat), at(bar, n.beat, kTonalRate), 0.32f, true);
  }
  const Buffer kickHit = kickDrum(), snare = noiseHit(0.2f, 900.0f, 6000.0f, 0.05f, 3),
               shaker = noiseHit(0.06f, 6000.0f, 14000.0f, 0.012f, 5);
  for (int bar = 0; bar < kBars; ++bar) {
    for (float beat : {0.0f, 2.0f, 2.5f}) mixInto(drums, kickHit, at(bar, beat), 0.5f, true);
    for (float beat : {1.0f, 3.0f}) mixInto(drums, snare, at(bar, beat), 0.22f, true);
    for (int eighth = 0; eighth < 8; ++eighth)
      mixInto(drums, shaker, at(bar, 0.5f * eighth), eighth % 2 ? 0.12f : 0.06f, true);
  }
  // The room first hears the loop's last seconds, so the tail of its end already rings at its start.
  // Its delays are counted in samples: twice the size at half the rate is the same room.
  Reverb room(2.0f, 0.75f, 0.45f);
  for (size_t i = tonalLength - tonalSamples(kRoomWarmUp); i < tonalLength; ++i) room(tonal[i], 0.22f);
  for (float& x : tonal) x = room(x, 0.22f);
  Buffer out = upsample(tonal, kDown, true);
  mixInto(out, drums, 0);
  return out;
}

Buffer uiClick() {
  Buffer out(samplesFor(0.06f));
  Phase carrier, modulator;
  WhiteNoise noise(7);
  OnePole tone(4000.0f);
  Decay brightness(0.004f);
  Strike env(0.0008f, 0.009f);
  for (float& x : out) {
    const float m = modulator.sine(2400.0f) * 1.5f * brightness.next();
    x = env.next() * (sineOfCycles(carrier.step(1200.0f) + m / kTau) + 0.3f * tone.lowPass(noise.next()));
  }
  return out;
}

}  // namespace sh::content::audio
