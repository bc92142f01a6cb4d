#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace sh {

// Silent backend for headless runs: remembers what would be sounding, so tests can read it back.
class NullAudioBackend : public AudioBackend {
 public:
  struct VoiceState {
    std::string clipName;
    bool loop = false;
    bool paused = false;
    float volume = 1.0f;
  };

  void start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void stop(int voice) override { voices_.erase(voice); }
  void pause(int voice) override;
  void resume(int voice) override;
  void setVolume(int voice, float volume) override;

  /// The voice's state, or null when it is not sounding.
  const VoiceState* voice(int voice) const;
  int voiceCount() const { return static_cast<int>(voices_.size()); }

 private:
  std::map<int, VoiceState> voices_;
};

}  // namespace sh
