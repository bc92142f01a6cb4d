#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"

namespace sh {

// Where sound is actually made. The audio system keeps the playback state; a backend only follows
// it, so a backend that cannot play never changes what the game sees. Voices are numbered by the
// system, starting at 1, and never reused.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts `clip` from its beginning; `volume` is the final 0..1 gain.
  virtual void start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
  virtual void stop(int voice) = 0;
  virtual void pause(int voice) = 0;
  virtual void resume(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
};

}  // namespace sh
