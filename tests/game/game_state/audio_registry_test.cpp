/*
 * Drives the registry over real sources in a test world: mute and pause, resume, unmute and stop,
 * then a source added after the first collection.
 */
#include "game/game_state/audio_registry.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/audio_fixture.h"

namespace sh::test {
namespace {

class AudioRegistryTest : public AudioTest {};

TEST_F(AudioRegistryTest, MutesPausesAndResumesOnlyWhatItPaused) {
  AudioSource& music = makeSource("Music", 60);
  AudioSource& crowd = makeSource("Crowd", 60);
  AudioSource& whistle = makeSource("Whistle", 60);
  music.play();
  crowd.play();
  loop.runFrames(1);

  AudioRegistry registry;
  registry.muteAndPauseAll(world);
  // Nothing was collected beforehand, so muteAndPauseAll must have found the three sources itself.
  EXPECT_EQ(registry.allAudioSources.size(), 3u);
  for (AudioSource* s : {&music, &crowd, &whistle}) EXPECT_TRUE(s->mute) << s->gameObject().name;
  EXPECT_TRUE(music.isPaused());

  registry.unPauseAll(world);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(crowd.isPlaying());
  EXPECT_FALSE(whistle.isPlaying());  // it was never playing

  // Muting is separate from pausing and is cleared by its own call.
  registry.setAllMuted(world, false);
  for (AudioSource* s : {&music, &crowd, &whistle}) EXPECT_FALSE(s->mute) << s->gameObject().name;
  registry.stopAll(world);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FALSE(crowd.isPlaying());
}

TEST_F(AudioRegistryTest, FindsTheSourcesOfEachNewSceneAnew) {
  AudioRegistry registry;
  makeSource("First", 1);
  registry.collectAudioSources(world);
  EXPECT_EQ(registry.allAudioSources.size(), 1u);
  AudioSource& later = makeSource("Later", 1);
  // No second collect call is made here. A size of 2 shows that the list was rebuilt; appending to
  // it would give 3.
  registry.setAllMuted(world, true);
  EXPECT_EQ(registry.allAudioSources.size(), 2u);
  EXPECT_TRUE(later.mute);
}

}  // namespace
}  // namespace sh::test
