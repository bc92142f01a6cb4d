/*
 * Applies one action to the world's audio sources at a time. Each operation first rebuilds the
 * shared list, so references kept from an earlier scene are dropped before the loop runs.
 */
#include "game/game_state/audio_registry.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_sources.h"

namespace sh {

void AudioRegistry::collectAudioSources(World& world) {
  allAudioSources.clear();
  for (AudioSource* s : sh::allAudioSources(world)) allAudioSources.emplace_back(s);
}

void AudioRegistry::setAllMuted(World& world, bool muted) {
  collectAudioSources(world);
  for (const Ref<AudioSource>& s : allAudioSources)
    if (s) s->mute = muted;
}

void AudioRegistry::stopAll(World& world) {
  collectAudioSources(world);
  for (const Ref<AudioSource>& s : allAudioSources)
    if (s) s->stop();
}

void AudioRegistry::muteAndPauseAll(World& world) {
  collectAudioSources(world);
  for (const Ref<AudioSource>& s : allAudioSources)
    if (s) {
      s->mute = true;
      s->pause();
    }
}

// Leaves the mute flag alone: after muteAndPauseAll, the sources also need setAllMuted with false
// to be heard.
void AudioRegistry::unPauseAll(World& world) {
  collectAudioSources(world);
  for (const Ref<AudioSource>& s : allAudioSources)
    if (s && s->isPaused()) s->unPause();
}

}  // namespace sh
