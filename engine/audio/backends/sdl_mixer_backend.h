#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace sh {

// Plays voices on SDL_mixer channels. The device opens with the first sound; when it cannot be
// opened the error is logged once and every call does nothing from then on.
class SdlMixerBackend : public AudioBackend {
 public:
  SdlMixerBackend() = default;
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  void start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
  void stop(int voice) override;
  void pause(int voice) override;
  void resume(int voice) override;
  void setVolume(int voice, float volume) override;

 private:
  struct Converted {
    std::shared_ptr<const AudioClip> clip;  // held so that the key's address stays this clip's
    std::vector<unsigned char> pcm;         // in the device format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };

  bool ensureOpen();
  Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
  /// The channel still playing `voice`, or -1 once it has finished and been handed on.
  int channelOf(int voice) const;
  int freeChannel();

  enum class Device { Unopened, Open, Failed } device_ = Device::Unopened;
  bool startedSubsystem_ = false;
  int frequency_ = 0;
  unsigned short format_ = 0;
  int channels_ = 0;
  std::map<const AudioClip*, Converted> chunks_;
  std::map<int, int> voiceChannel_;
  std::vector<int> channelVoice_;  // 0: no voice of ours
};

}  // namespace sh
