#pragma once
#include <vector>

#include "engine/core/object.h"

namespace sh {

class AudioSource;
class World;

// The sound of the whole game: the music and every audio source of the loaded scenes, looked up
// anew by each operation so that a scene's sources are found as soon as it is loaded.
struct AudioRegistry {
  /// The background music (scene wiring).
  Ref<AudioSource> soundtrack;
  /// Scratch: the sources found by the last operation.
  std::vector<Ref<AudioSource>> allAudioSources;

  /// Fills `allAudioSources` with the world's sources.
  void collectAudioSources(World& world);
  /// Mutes every source, or lets every one sound again.
  void setAllMuted(World& world, bool muted);
  void stopAll(World& world);
  /// Mutes and pauses every source (while an ad plays).
  void muteAndPauseAll(World& world);
  /// Resumes the paused sources; the others are left as they are.
  void unPauseAll(World& world);
};

}  // namespace sh
