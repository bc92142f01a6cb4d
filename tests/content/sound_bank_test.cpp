// The synthesized sounds as a player would notice their faults: clicks at the ends, a seam in a
// loop, clipping, a clip too quiet to hear, or sounds that differ from run to run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/audio/sound_bank.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace sh {
namespace {

// The scenes play these two with loop set; the crowd is a steady bed, the tune has a beat.
const std::set<std::string> kLoops = {"Audio/soundtrack", "Audio/Match/crowd"};
const std::set<std::string> kSteadyLoops = {"Audio/Match/crowd"};

const std::vector<std::shared_ptr<AudioClip>>& clips() {
  static const auto made = content::synthesizeSounds();
  return made;
}

float rms(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

TEST(SoundBankTest, EveryClipIsRegisteredAudibleAndClear) {
  content::registerSounds();
  ASSERT_EQ(clips().size(), 12u);
  for (const auto& clip : clips()) {
    SCOPED_TRACE(clip->name);
    ASSERT_NE(Resources::load<AudioClip>(clip->name), nullptr);
    EXPECT_EQ(clip->sampleRate, 44100);
    ASSERT_GT(clip->length(), 0.05);
    float peak = 0.0f;
    double sum = 0.0;
    for (float x : clip->samples) {
      ASSERT_TRUE(std::isfinite(x));
      peak = std::max(peak, std::abs(x));
      sum += x;
    }
    EXPECT_GE(peak, 0.25f);  // levelled, not left at whatever the synthesis gave
    EXPECT_LE(peak, 0.8f);   // headroom for the sounds that meet in the mix
    EXPECT_LT(std::abs(sum / static_cast<double>(clip->frames())), 0.01) << "a DC offset thumps on start";
  }
}

TEST(SoundBankTest, OneShotsStartAndEndInSilenceAndLoopsRunOnWithoutASeam) {
  for (const auto& clip : clips()) {
    SCOPED_TRACE(clip->name);
    const std::vector<float>& s = clip->samples;
    const size_t n = s.size(), window = 2205;  // 50 ms
    if (!kLoops.count(clip->name)) {
      EXPECT_LT(std::abs(s.front()), 1e-3f);
      EXPECT_LT(std::abs(s.back()), 1e-3f);
      continue;
    }
    ASSERT_GT(n, 2 * window);
    // The step across the seam is one the clip takes anywhere: no bigger than its largest few.
    std::vector<float> steps;
    for (size_t i = 1; i < n; ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(n * 999 / 1000), steps.end());
    EXPECT_LE(std::abs(s.front() - s.back()), steps[n * 999 / 1000]);
    if (!kSteadyLoops.count(clip->name)) continue;
    // A steady bed neither dips nor swells there.
    const float before = rms(s, n - window, n), after = rms(s, 0, window),
                middle = rms(s, n / 2, n / 2 + window);
    EXPECT_NEAR(20.0f * std::log10(after / before), 0.0f, 3.0f);
    EXPECT_NEAR(20.0f * std::log10(after / middle), 0.0f, 6.0f);
  }
}

TEST(SoundBankTest, EveryRunMakesTheSameSounds) {
  const auto again = content::synthesizeSounds();
  ASSERT_EQ(again.size(), clips().size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i]->name, clips()[i]->name);
    EXPECT_TRUE(again[i]->samples == clips()[i]->samples) << again[i]->name;
  }
}

}  // namespace
}  // namespace sh
