/*
 * Drives the audio system through its sources: a test sets fields on a source or on the listener,
 * lets frames run, then reads the backend voice through sounding(). The listener's volume and
 * pause are static, so one assignment acts on several sources, while a source's own mute and pause
 * are kept apart from them. Field changes are checked after a frame has run, but the voice that
 * play() sets up is checked at once. The last two tests cover which sources a world reports and
 * when voices are let go.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_sources.h"
#include "tests/engine/audio/audio_fixture.h"

namespace sh {
namespace {

using test::AudioTest;

TEST_F(AudioTest, GainIsVolumeTimesListenerAndMuteSurvivesPauseAndResume) {
  AudioSource& s = makeSource("s", 10.0);
  s.volume = 0.5f;
  AudioListener::volume = 0.5f;
  s.play();
  EXPECT_FLOAT_EQ(sounding(s).volume, 0.25f);

  s.mute = true;
  loop.runFrames(1);
  EXPECT_EQ(sounding(s).volume, 0.0f);
  // The pause and resume happen while muted, so a resume that worked out the gain from the two
  // volumes alone would show here as 0.25 instead of 0.
  s.pause();
  loop.runFrames(2);
  s.unPause();
  loop.runFrames(1);
  EXPECT_TRUE(s.mute);
  EXPECT_EQ(sounding(s).volume, 0.0f);
  EXPECT_FALSE(sounding(s).paused);

  s.play();  // a restart while muted stays silent from its first sample
  EXPECT_EQ(sounding(s).volume, 0.0f);
  s.mute = false;
  loop.runFrames(1);
  EXPECT_FLOAT_EQ(sounding(s).volume, 0.25f);
}

TEST_F(AudioTest, ListenerPauseHoldsEverySourceWithoutStoppingIt) {
  AudioSource& a = makeSource("a", 0.5);
  AudioSource& b = makeSource("b", 10.0);
  a.play();
  b.play();
  loop.simulate(0.1);
  b.pause();
  // a has played 0.1 s of its 0.5 s by now. The 1.0 s that follows would carry it past its end if
  // the listener's pause did not hold its clock.
  AudioListener::pause = true;
  loop.simulate(1.0);
  const float heldAt = a.time();
  EXPECT_TRUE(a.isPlaying());  // held past its length, not ended
  EXPECT_NEAR(heldAt, 0.1f, 0.02f);
  EXPECT_TRUE(sounding(a).paused);
  EXPECT_TRUE(sounding(b).paused);

  AudioSource& late = makeSource("late", 10.0);
  late.play();
  EXPECT_TRUE(sounding(late).paused);  // unheard from the start

  AudioListener::pause = false;
  loop.runFrames(1);
  EXPECT_FALSE(sounding(a).paused);
  EXPECT_FALSE(sounding(late).paused);
  EXPECT_TRUE(sounding(b).paused);  // its own pause still stands
  // About 0.4 s of a is left, so 0.5 s more takes it past its end.
  loop.simulate(0.5);
  EXPECT_FALSE(a.isPlaying());
}

TEST_F(AudioTest, LostFocusPausesAndMutesTheListenerUntilItComesBack) {
  AudioSource& music = makeSource("music", 10.0);
  AudioSource& held = makeSource("held", 10.0);
  AudioListener::volume = 0.5f;
  music.play();
  held.play();
  held.pause();
  loop.simulate(0.1);
  const float before = music.time();

  world.queueFocus(false);
  // If this second report saved the volume again, it would save the 0 set by the first, and
  // regaining focus would restore silence.
  world.queueFocus(false);  // reported twice for one switch away
  loop.simulate(0.5);
  EXPECT_TRUE(AudioListener::pause);
  EXPECT_EQ(AudioListener::volume, 0.0f);
  EXPECT_TRUE(sounding(music).paused);
  EXPECT_EQ(sounding(music).volume, 0.0f);
  EXPECT_NEAR(music.time(), before, 0.02f);
  EXPECT_TRUE(music.isPlaying());

  world.queueFocus(true);
  loop.runFrames(1);
  EXPECT_FALSE(AudioListener::pause);
  EXPECT_EQ(AudioListener::volume, 0.5f) << "the volume from before the first report";
  EXPECT_FALSE(sounding(music).paused);
  EXPECT_FLOAT_EQ(sounding(music).volume, 0.5f);
  EXPECT_TRUE(sounding(held).paused) << "its own pause still stands";
}

TEST_F(AudioTest, CollectedSourcesAreThoseOnActiveObjects) {
  AudioSource& active = makeSource("active", 1.0);
  AudioSource& disabled = makeSource("disabled", 1.0);
  // Disabling the component leaves it in the result, whereas an inactive object, an inactive
  // parent or a pending destroy takes it out.
  disabled.setEnabled(false);
  GameObject& hiddenParent = world.createObject("hiddenParent");
  makeSource("underHidden", 1.0, &hiddenParent);
  hiddenParent.setActive(false);
  AudioSource& inactive = makeSource("inactive", 1.0);
  inactive.gameObject().setActive(false);
  AudioSource& kept = makeSource("kept", 1.0);
  world.dontDestroyOnLoad(kept.gameObject());
  AudioSource& doomed = makeSource("doomed", 1.0);
  world.destroy(doomed.gameObject());

  std::vector<AudioSource*> all = allAudioSources(world);
  // Both lists are sorted by address, so the check is on membership and not on the order of
  // collection.
  std::sort(all.begin(), all.end());
  std::vector<AudioSource*> expected = {&active, &disabled, &kept};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(all, expected);
}

TEST_F(AudioTest, SourcesFreedWithTheirWorldReleaseTheirVoices) {
  auto other = std::make_unique<World>();
  other->addSystem(*audio);
  AudioSource& s = other->createObject("s").addComponent<AudioSource>();
  s.clip = makeClip("s", 1.0);
  s.play();
  EXPECT_EQ(backend->voiceCount(), 1);
  // s dangles from here on, so only the backend's count is read, and only after a frame of the
  // fixture's own world.
  other.reset();  // no onDisable at teardown
  world.frame(0.01f);
  EXPECT_EQ(backend->voiceCount(), 0);
}

}  // namespace
}  // namespace sh
