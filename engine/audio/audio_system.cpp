/*
 * Keeps one voice per playing or paused source and makes the backend follow it. Sources report
 * their changes directly, while animate runs once per frame to apply the listener's pause, advance
 * positions, drop voices that ended and pass on changed gains. The end of a sound is decided here
 * from the clip's length and the elapsed time, not by asking the backend.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/world.h"

namespace sh {
namespace {
// Frame times are floats; summing them must not leave a clip a hair short of its end.
constexpr double kEndTolerance = 1e-6;
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      listenerPaused_(AudioListener::pause) {}

AudioSystem::~AudioSystem() {
  for (const Voice& v : voices_) backend_->stop(v.id);
}

float AudioSystem::gainOf(const AudioSource& s) {
  if (s.mute) return 0.0f;
  return std::clamp(s.volume, 0.0f, 1.0f) * std::clamp(AudioListener::volume, 0.0f, 1.0f);
}

// The pointer is good only until voices_ next grows or loses an entry.
AudioSystem::Voice* AudioSystem::find(const AudioSource& s) {
  for (Voice& v : voices_)
    if (v.source.get() == &s) return &v;
  return nullptr;
}

int AudioSystem::voiceOf(const AudioSource& s) const {
  for (const Voice& v : voices_)
    if (v.source.get() == &s) return v.id;
  return 0;
}

void AudioSystem::startVoice(AudioSource& s) {
  // Ending any earlier voice first keeps it to one per source, which the lookups by source rely
  // on.
  stopVoice(s);
  Voice v{nextVoice_++, Ref<AudioSource>(s), s.clip, s.loop, gainOf(s)};
  backend_->start(v.id, v.clip, v.backendLoops, v.gain);
  // syncListenerPause acts only when the listener's flag changes, so a voice started during a
  // pause must be paused here.
  if (AudioListener::pause) backend_->pause(v.id);
  voices_.push_back(std::move(v));
}

void AudioSystem::stopVoice(AudioSource& s) {
  for (auto it = voices_.begin(); it != voices_.end(); ++it)
    if (it->source.get() == &s) {
      backend_->stop(it->id);
      voices_.erase(it);
      return;
    }
}

void AudioSystem::pauseVoice(AudioSource& s) {
  if (Voice* v = find(s)) backend_->pause(v->id);
}

void AudioSystem::resumeVoice(AudioSource& s) {
  // While the listener is paused the voice stays silent; syncListenerPause resumes it later,
  // because its source is then in the playing state.
  if (Voice* v = find(s); v && !AudioListener::pause) backend_->resume(v->id);
}

void AudioSystem::syncListenerPause() {
  if (AudioListener::pause == listenerPaused_) return;
  listenerPaused_ = AudioListener::pause;
  for (const Voice& v : voices_) {
    const AudioSource* s = v.source.get();
    if (listenerPaused_)
      backend_->pause(v.id);
    else if (s && s->isPlaying())
      backend_->resume(v.id);
  }
}

void AudioSystem::applicationFocus(bool focused) {
  // A platform may report the same loss twice; what is kept must be the state before the first.
  if (focused != focusLost_) return;
  focusLost_ = !focused;
  if (focusLost_) {
    pauseBeforeFocusLoss_ = AudioListener::pause;
    volumeBeforeFocusLoss_ = AudioListener::volume;
    AudioListener::pause = true;
    AudioListener::volume = 0.0f;
  } else {
    AudioListener::pause = pauseBeforeFocusLoss_;
    AudioListener::volume = volumeBeforeFocusLoss_;
  }
  // Silent from this frame on, not from the next animation step.
  syncListenerPause();
}

// Wrapping keeps the overshoot: in a looping clip of 2.0 seconds, 1.9 plus 0.3 gives 2.2 and goes
// on at 0.2. A clip of length 0 ends even when it loops, which also keeps fmod from dividing by
// zero.
bool AudioSystem::advance(Voice& v, AudioSource& s, double seconds) {
  const double length = v.clip->length();
  s.position_ += seconds;
  if (s.position_ < length - kEndTolerance) return true;
  if (!s.loop || length <= 0.0) return false;
  s.position_ = std::fmod(s.position_, length);
  if (!v.backendLoops) {
    // Looping was switched on while it played: the backend's one-shot is about to run out.
    backend_->stop(v.id);
    // Voice numbers are never reused, so the restarted sound gets a new one and voiceOf changes
    // with it.
    v.id = nextVoice_++;
    v.backendLoops = true;
    backend_->start(v.id, v.clip, true, v.gain);
  }
  return true;
}

void AudioSystem::animate(float) {
  World* world = World::currentOrNull();
  if (!world) return;
  const Time& t = world->time();
  if (t.frameCount == lastFrame_) return;  // registered twice: advance once
  lastFrame_ = t.frameCount;
  syncListenerPause();

  for (size_t i = 0; i < voices_.size();) {
    Voice& v = voices_[i];
    AudioSource* s = v.source.get();
    bool ended = !s;  // freed without being disabled, as at world teardown
    // advance comes last because it moves the position, which must not happen while the listener
    // or source is paused, or in the frame the source began to run.
    if (s && !listenerPaused_ && s->isPlaying() && t.frameCount > s->runningSince_ &&
        !advance(v, *s, t.unscaledDeltaTime)) {
      s->state_ = AudioSource::State::Stopped;
      s->position_ = 0.0;
      ended = true;
    }
    if (ended) {
      backend_->stop(v.id);
      // The next voice slides into slot i, so the index stays, and v must not be used after this.
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // The gain is worked out every frame, but the backend is told only when it differs from the
    // last one sent.
    if (float gain = gainOf(*s); gain != v.gain) {
      v.gain = gain;
      backend_->setVolume(v.id, gain);
    }
    ++i;
  }
}

}  // namespace sh
