/*
 * Turns play, stop, pause and unpause into state changes of the source and reports them to the
 * world's AudioSystem, if there is one. Calls that do not fit the current state return early.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace sh {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      mute(other.mute),
      loop(other.loop),
      playOnAwake(other.playOnAwake) {}

AudioSystem* AudioSource::audioSystem() const {
  return world().system<AudioSystem>();
}

void AudioSource::beginRunning() {
  // AudioSystem advances a source only in later frames: one started in frame 10 first gains time
  // in frame 11.
  runningSince_ = world().time().frameCount;
}

void AudioSource::play() {
  stop();
  // The stop above has already run, so a call that cannot play still ends the old sound.
  if (!clip || !isActiveAndEnabled()) return;
  state_ = State::Playing;
  beginRunning();
  if (AudioSystem* sys = audioSystem()) sys->startVoice(*this);
}

void AudioSource::stop() {
  if (state_ == State::Stopped) return;
  state_ = State::Stopped;
  position_ = 0.0;
  if (AudioSystem* sys = audioSystem()) sys->stopVoice(*this);
}

void AudioSource::pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (AudioSystem* sys = audioSystem()) sys->pauseVoice(*this);
}

void AudioSource::unPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  beginRunning();
  if (AudioSystem* sys = audioSystem()) sys->resumeVoice(*this);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
}

}  // namespace sh
