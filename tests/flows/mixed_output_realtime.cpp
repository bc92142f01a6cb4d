// The real mix of a penalty, rendered in real time through SDL's disk audio driver (no window, no
// sound card): what the log says happened must be heard when it happened.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "tests/flows/match_fixture.h"

namespace sh {
namespace {

constexpr int kRate = 44100;       // the mixer's device rate
constexpr size_t kFrameBytes = 4;  // stereo, 16 bits

class MixedOutputTest : public test::MatchTest {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  }
  void TearDown() override {
    shutdown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    AudioListener::pause = false;
    AudioListener::volume = 1.0f;
  }

  /// Audio frames the device has written so far: where a sound started now will begin.
  size_t written() const {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(output, ec);
    return ec ? 0 : static_cast<size_t>(bytes) / kFrameBytes;
  }

  /// Runs game frames at the pace of the clock until `line` is logged; where the output stood then.
  std::optional<size_t> runUntilLogged(const char* line, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto frame = std::chrono::duration<double>(loop->frameSeconds());
    for (long long n = 1; n <= static_cast<long long>(seconds * 60); ++n) {
      loop->runFrames(1);
      if (log.contains(line)) return written();
      std::this_thread::sleep_until(
          start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(n * frame));
    }
    return std::nullopt;
  }
  /// Runs in real time for `seconds`; where the output stood at the end.
  size_t runRealTime(double seconds) {
    runUntilLogged("never logged", seconds);
    return written();
  }

  /// The mono mix (mean of both channels) as read back after the device has closed.
  std::vector<float> mix() {
    std::vector<uint8_t> bytes = readFile(output);
    std::vector<float> out(bytes.size() / kFrameBytes);
    for (size_t i = 0; i < out.size(); ++i) {
      const auto l = static_cast<int16_t>(bytes[4 * i] | bytes[4 * i + 1] << 8);
      const auto r = static_cast<int16_t>(bytes[4 * i + 2] | bytes[4 * i + 3] << 8);
      out[i] = (static_cast<float>(l) + static_cast<float>(r)) / 65536.0f;
    }
    return out;
  }
  /// RMS in dB full scale over [from, to) seconds of `samples` relative to frame `at`.
  static float levelDb(const std::vector<float>& samples, size_t at, double from, double to) {
    const auto begin = static_cast<long long>(at) + static_cast<long long>(from * kRate);
    const auto end = static_cast<long long>(at) + static_cast<long long>(to * kRate);
    double sum = 0.0;
    long long n = 0;
    for (long long i = std::max(begin, 0LL); i < std::min(end, static_cast<long long>(samples.size()));
         ++i, ++n)
      sum += static_cast<double>(samples[static_cast<size_t>(i)]) * samples[static_cast<size_t>(i)];
    return n ? 10.0f * static_cast<float>(std::log10(sum / static_cast<double>(n) + 1e-12)) : -120.0f;
  }

  std::string output = dir.file("mix.raw");
};

TEST_F(MixedOutputTest, KickAndCrowdAreHeardWhereTheLogPutsThemAndNothingClips) {
  AppOptions options;
  options.audio = "mixer";
  enterFirstPenalty(options);
  ASSERT_EQ(log.errors(), 0) << log.joined();  // the device opened
  aimAt(2.4f, 1.6f);  // low in the corner: nobody taps, so the keeper stays and it is a goal
  const std::optional<size_t> kick = runUntilLogged("Ball: Kicked", 8.0);
  ASSERT_TRUE(kick) << "no kick within 8 s";
  const std::optional<size_t> goal = runUntilLogged("GOL!", 2.0);
  ASSERT_TRUE(goal) << "no goal within 2 s of the kick";
  runRealTime(1.5);
  shutdown();

  const std::vector<float> samples = mix();
  ASSERT_GT(samples.size(), *goal + static_cast<size_t>(1.2 * kRate)) << "the device wrote too little";
  // The device may lag a buffer or two behind the frame that started a sound.
  const float crowd = levelDb(samples, *kick, -0.8, -0.1);
  const float kickLevel = levelDb(samples, *kick, 0.0, 0.25);
  const float roar = levelDb(samples, *goal, 0.3, 1.2);
  EXPECT_GT(crowd, -40.0f) << "the crowd bed is not heard before the kick";
  EXPECT_GT(kickLevel, crowd + 6.0f) << "the kick does not stand out of the crowd";
  EXPECT_GT(roar, crowd + 6.0f) << "the crowd does not roar at the goal";

  float peak = 0.0f;
  for (float x : samples) peak = std::max(peak, std::abs(x));
  EXPECT_LT(peak, 0.99f) << "the mix clips";
}

TEST_F(MixedOutputTest, SoundSwitchLostFocusAndAdvertsSilenceTheRealMixAndGiveItBack) {
  AppOptions options;
  options.audio = "mixer";
  enterFirstPenalty(options);
  const size_t running = runRealTime(1.0);
  ASSERT_TRUE(tapUi("PauseButton"));
  ASSERT_TRUE(tapUi("SoundButton"));
  ASSERT_FALSE(manager().soundStatus);
  const size_t switchedOff = runRealTime(0.6);
  ASSERT_TRUE(tapUi("SoundButton"));
  ASSERT_TRUE(tapUi("PauseButton"));
  const size_t switchedOn = runRealTime(0.6);
  world().queueFocus(false);
  const size_t unfocused = runRealTime(0.6);
  world().queueFocus(true);
  const size_t focused = runRealTime(0.6);
  manager().MuteAllAudio();  // as a full-screen ad starts, and then as it ends
  const size_t advert = runRealTime(0.6);
  manager().checkSound(manager().soundStatus);
  manager().UnPauseAllAudio();
  const size_t afterAdvert = runRealTime(0.6);
  shutdown();

  const std::vector<float> samples = mix();
  ASSERT_GE(samples.size(), afterAdvert);
  // Each state is measured over the last 0.4 s it lasted, clear of the device's lag.
  EXPECT_GT(levelDb(samples, running, -0.4, 0.0), -40.0f) << "silent while running";
  EXPECT_LT(levelDb(samples, switchedOff, -0.4, 0.0), -70.0f) << "heard with the sound switched off";
  EXPECT_GT(levelDb(samples, switchedOn, -0.4, 0.0), -40.0f) << "still silent with the sound on again";
  EXPECT_LT(levelDb(samples, unfocused, -0.4, 0.0), -70.0f) << "heard without focus";
  EXPECT_GT(levelDb(samples, focused, -0.4, 0.0), -40.0f) << "still silent with focus back";
  EXPECT_LT(levelDb(samples, advert, -0.4, 0.0), -70.0f) << "heard during an advert";
  EXPECT_GT(levelDb(samples, afterAdvert, -0.4, 0.0), -40.0f) << "still silent after an advert";
}

}  // namespace
}  // namespace sh
