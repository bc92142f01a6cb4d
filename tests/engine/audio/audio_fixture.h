#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// A world with an audio system on a recording backend; the global listener starts fresh.
class AudioTest : public WorldTest {
 protected:
  AudioTest() {
    resetListener();
    auto recorder = std::make_unique<NullAudioBackend>();
    backend = recorder.get();
    audio = std::make_unique<AudioSystem>(std::move(recorder));
    world.addSystem(*audio);
  }
  ~AudioTest() override {
    world.removeSystem(*audio);
    resetListener();
  }

  static void resetListener() {
    AudioListener::pause = false;
    AudioListener::volume = 1.0f;
  }

  static std::shared_ptr<AudioClip> makeClip(const std::string& name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->pcm16.assign(static_cast<size_t>(seconds * clip->sampleRate), 0);
    return clip;
  }

  AudioSource& makeSource(const std::string& name, double seconds, GameObject* parent = nullptr) {
    AudioSource& s = world.createObject(name, parent).addComponent<AudioSource>();
    s.clip = makeClip(name, seconds);
    return s;
  }

  /// What the backend is doing for `source`, or null when it plays nothing for it.
  const NullAudioBackend::VoiceState* voiceFor(const AudioSource& source) const {
    return backend->voice(audio->voiceOf(source));
  }
  /// Like voiceFor, but a missing voice fails the test and reads as a blank state.
  NullAudioBackend::VoiceState sounding(const AudioSource& source) const {
    if (const auto* v = voiceFor(source)) return *v;
    ADD_FAILURE() << "nothing sounds for \"" << source.gameObject().name << "\"";
    return {};
  }

  NullAudioBackend* backend = nullptr;
  std::unique_ptr<AudioSystem> audio;
};

}  // namespace sh::test
