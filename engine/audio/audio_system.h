#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/object.h"
#include "engine/core/system.h"

namespace sh {

class AudioSource;

// Keeps every sounding source's voice, advances playback in real time and tells the backend.
// Create one per world (with a NullAudioBackend when headless) and register it with addSystem.
class AudioSystem : public System {
 public:
  /// Without a backend the sound goes nowhere, but playback state is kept just the same.
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioBackend& backend() { return *backend_; }
  /// The backend voice of a playing or paused source, or 0.
  int voiceOf(const AudioSource& source) const;
  int voiceCount() const { return static_cast<int>(voices_.size()); }

  void animate(float dt) override;
  /// Losing the focus pauses and mutes the listener; getting it back restores what it was.
  void applicationFocus(bool focused) override;

 private:
  friend class AudioSource;
  struct Voice {
    int id;
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;  // the clip it started with, even if the source's changes
    bool backendLoops;
    float gain;
  };

  void startVoice(AudioSource& source);
  void stopVoice(AudioSource& source);
  void pauseVoice(AudioSource& source);
  void resumeVoice(AudioSource& source);
  Voice* find(const AudioSource& source);
  /// False when a clip that does not loop has reached its end.
  bool advance(Voice& voice, AudioSource& source, double seconds);
  void syncListenerPause();
  static float gainOf(const AudioSource& source);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  int nextVoice_ = 1;
  bool listenerPaused_ = false;  // the listener state the backend voices are in
  bool focusLost_ = false;
  bool pauseBeforeFocusLoss_ = false;
  float volumeBeforeFocusLoss_ = 1.0f;
  long long lastFrame_ = -1;
};

}  // namespace sh
