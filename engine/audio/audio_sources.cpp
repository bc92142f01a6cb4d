/*
 * Lists a world's audio sources through a type search of its objects.
 */
#include "engine/audio/audio_sources.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace sh {

std::vector<AudioSource*> allAudioSources(World& world) {
  return world.findObjectsOfType<AudioSource>();
}

}  // namespace sh
