#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace sh {

class AudioSystem;

// Plays a clip on its object. Playback runs in real time, so a game paused through the time
// scale still sounds; the world's AudioSystem advances it and drives the backend. Volume and mute
// are read every frame, so they may be set at any time.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  /// A copy has the settings but starts silent (it plays on enable when `playOnAwake` is set).
  AudioSource(const AudioSource& other);

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;

  /// From the beginning, also when already playing or paused. Does nothing without a clip or while
  /// the source is disabled or its object inactive.
  void play();
  void stop();
  /// Only a playing source pauses; `unPause` carries on from the same place.
  void pause();
  void unPause();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  /// Seconds into the clip; 0 when stopped.
  float time() const { return static_cast<float>(position_); }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  enum class State { Stopped, Playing, Paused };

  AudioSystem* audioSystem() const;
  void beginRunning();

  State state_ = State::Stopped;
  double position_ = 0.0;
  // The frame in which it last began to run: that frame's time passed before it did.
  long long runningSince_ = 0;
};

}  // namespace sh
