/*
 * Makes no sound, but records what each voice was told in a map from voice number to state. Calls
 * for an unknown voice change nothing.
 */
#include "engine/audio/null_audio_backend.h"

namespace sh {

void NullAudioBackend::start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                             float volume) {
  // Replaces any state under this number and begins unpaused; a null clip is recorded with an
  // empty name.
  voices_[voice] = VoiceState{clip ? clip->name : std::string(), loop, false, volume};
}

void NullAudioBackend::pause(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void NullAudioBackend::resume(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void NullAudioBackend::setVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

// The pointer stays valid until this voice is stopped.
const NullAudioBackend::VoiceState* NullAudioBackend::voice(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace sh
