/*
 * Checks an audio source's playback against a recording backend: play, pause, stop and loop on the
 * source must show up there as voices started, held and released. The clips are silent and matter
 * for their length alone, and the tests run the loop for a number of frames or seconds to move
 * playback on. A source that plays or is paused holds a voice; a stopped one holds none and reads
 * time 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/audio/audio_fixture.h"

namespace sh {
namespace {

using test::AudioTest;

struct StateCase {
  std::vector<std::string> ops;
  bool playing;
  bool paused;
};

TEST_F(AudioTest, PlayStopPauseUnPauseFollowTheStateTable) {
  const std::vector<StateCase> cases = {
      {{"play"}, true, false},
      {{"play", "pause"}, false, true},
      {{"play", "pause", "unPause"}, true, false},
      {{"play", "stop"}, false, false},
      {{"play", "pause", "stop"}, false, false},
      {{"play", "pause", "play"}, true, false},
      {{"pause"}, false, false},
      {{"unPause"}, false, false},
      {{"play", "unPause"}, true, false},
      {{"play", "stop", "unPause"}, false, false},
  };
  for (const StateCase& c : cases) {
    std::string trace;
    for (const std::string& op : c.ops) trace += op + " ";
    SCOPED_TRACE(trace);
    AudioSource& s = makeSource("s", 10.0);
    // Three frames after each operation make 0.05 s, far from the clip's 10 s, so a stopped source
    // was stopped by the operations and not by its clip running out.
    for (const std::string& op : c.ops) {
      if (op == "play") s.play();
      if (op == "stop") s.stop();
      if (op == "pause") s.pause();
      if (op == "unPause") s.unPause();
      loop.runFrames(3);
    }
    EXPECT_EQ(s.isPlaying(), c.playing);
    EXPECT_EQ(s.isPaused(), c.paused);
    const auto* voice = voiceFor(s);
    ASSERT_EQ(voice != nullptr, c.playing || c.paused);
    if (voice) {
      EXPECT_EQ(voice->paused, c.paused);
    }
    if (!c.playing && !c.paused) {
      EXPECT_EQ(s.time(), 0.0f);
    }
    // Some cases end while still playing or paused; destroying the object must free their voices
    // for the final count of 0.
    world.destroy(s.gameObject());
    loop.runFrames(1);
  }
  EXPECT_EQ(backend->voiceCount(), 0);
}

// The margins allow for about a frame per stretch played. A paused time does not move at all, so
// it is compared exactly, and play on a running source goes back to 0 at once, before a frame has
// run.
TEST_F(AudioTest, PauseHoldsThePlaceAndPlayRestarts) {
  AudioSource& s = makeSource("s", 10.0);
  s.play();
  loop.simulate(0.25);
  s.pause();
  const float pausedAt = s.time();
  EXPECT_NEAR(pausedAt, 0.25f, 0.02f);
  loop.simulate(1.0);
  EXPECT_EQ(s.time(), pausedAt);
  s.unPause();
  loop.simulate(0.25);
  EXPECT_NEAR(s.time(), 0.5f, 0.04f);
  s.play();
  EXPECT_EQ(s.time(), 0.0f);
}

// After 0.55 s the 0.5 s clip is over, while the looping one is 0.05 s into its second pass and
// keeps the one voice left.
TEST_F(AudioTest, OneShotEndsAfterItsLengthInRealTimeEvenWhenTimeIsFrozen) {
  world.time().timeScale = 0.0f;
  AudioSource& once = makeSource("once", 0.5);
  AudioSource& looped = makeSource("looped", 0.5);
  looped.loop = true;
  once.play();
  looped.play();
  loop.simulate(0.45);
  EXPECT_TRUE(once.isPlaying());
  loop.simulate(0.1);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.time(), 0.0f);
  EXPECT_EQ(voiceFor(once), nullptr);
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_LT(looped.time(), 0.1f);  // wrapped round to its start
  EXPECT_EQ(backend->voiceCount(), 1);
}

// Thirty added frames of 1/60 s may round to just under 0.5 s; the clip must still end then and
// not a frame late.
TEST_F(AudioTest, ClipOfExactlyNFramesEndsOnTheNthFrame) {
  AudioSource& s = makeSource("s", 0.5);
  s.play();
  loop.runFrames(29);
  EXPECT_TRUE(s.isPlaying());
  loop.runFrames(1);  // 30 frames of 1/60 s
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, LoopSwitchedOnWhilePlayingKeepsSounding) {
  AudioSource& s = makeSource("s", 0.2);
  s.play();
  s.loop = true;
  loop.simulate(0.5);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_TRUE(sounding(s).loop);
  // At 0.5 s the 0.2 s clip is 0.1 s into its third pass, so it ends about 0.1 s later.
  s.loop = false;
  loop.simulate(0.25);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, DisablingDeactivatingOrDestroyingStopsAndPlayOnAwakeStartsOnEnable) {
  GameObject& parent = world.createObject("parent");
  AudioSource& s = makeSource("s", 5.0, &parent);
  s.playOnAwake = true;
  s.play();
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(backend->voiceCount(), 0);
  s.play();  // refused while disabled
  EXPECT_FALSE(s.isPlaying());
  s.setEnabled(true);
  EXPECT_TRUE(s.isPlaying());  // play on awake

  // Deactivating the parent drops the pause as well: on return the source starts through
  // playOnAwake instead of staying paused.
  s.pause();
  parent.setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(s.isPaused());
  EXPECT_EQ(backend->voiceCount(), 0);
  parent.setActive(true);
  EXPECT_TRUE(s.isPlaying());

  world.destroy(parent);
  loop.runFrames(1);
  EXPECT_EQ(backend->voiceCount(), 0);
  EXPECT_EQ(audio->voiceCount(), 0);
}

// The clip is shared, but the copy begins stopped though its original is playing, and stopping the
// original leaves the copy's voice alone.
TEST_F(AudioTest, CloneOfAPlayingSourceHasItsSettingsButItsOwnPlayback) {
  AudioSource& s = makeSource("s", 5.0);
  s.volume = 0.5f;
  s.mute = true;
  s.play();
  GameObject& copy = world.instantiate(s.gameObject());
  AudioSource* c = copy.getComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip, s.clip);
  EXPECT_EQ(c->volume, 0.5f);
  EXPECT_TRUE(c->mute);
  EXPECT_FALSE(c->isPlaying());
  c->play();
  s.stop();
  EXPECT_TRUE(c->isPlaying());
  EXPECT_EQ(backend->voiceCount(), 1);
}

TEST_F(AudioTest, PlayWithoutAClipDoesNothing) {
  // Built by hand because makeSource would give it a clip.
  AudioSource& s = world.createObject("s").addComponent<AudioSource>();
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(backend->voiceCount(), 0);
}

}  // namespace
}  // namespace sh
