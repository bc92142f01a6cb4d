/*
 * Plays each voice on a mixer channel, with clips converted once to the device's format and
 * cached. start opens the device if needed, fetches the converted chunk, picks a free channel and
 * records the pairing in two tables, voice to channel and channel to voice. The other calls find
 * their channel through both tables and do nothing when the voice has none.
 */
#include "engine/audio/backends/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace sh {
namespace {
constexpr int kInitialChannels = 16;

// Maps 0..1 to the mixer's integer scale: 0.5 gives 64 of 128.
int mixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// The order matters: channels are halted before their chunks go, and chunks are freed before the
// mixer closes. The audio subsystem is shut down only if this object started it, even if the
// device then failed to open.
SdlMixerBackend::~SdlMixerBackend() {
  if (device_ == Device::Open) {
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::ensureOpen() {
  if (device_ != Device::Unopened) return device_ == Device::Open;
  // Set ahead of the attempts, so that each early return leaves the device failed and it is not
  // tried again.
  device_ = Device::Failed;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::error(std::string("Audio device could not be opened: ") + SDL_GetError());
      return false;
    }
    startedSubsystem_ = true;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
    Log::error(std::string("Audio device could not be opened: ") + Mix_GetError());
    return false;
  }
  // Clips are converted to the format the mixer reports here.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  // Sized by the number of channels actually granted, since channel numbers index this table.
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
  device_ = Device::Open;
  return true;
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  // Only successful conversions are cached; other clips come through here again at each start.
  if (clip->sampleRate <= 0 || clip->frames() == 0) return nullptr;

  const bool isFloat = !clip->samples.empty();
  SDL_AudioStream* stream = SDL_NewAudioStream(isFloat ? AUDIO_F32SYS : AUDIO_S16SYS, 1, clip->sampleRate,
                                               format_, static_cast<Uint8>(channels_), frequency_);
  if (!stream) {
    Log::error("Audio clip \"" + clip->name + "\" could not be converted: " + SDL_GetError());
    return nullptr;
  }
  const void* data = isFloat ? static_cast<const void*>(clip->samples.data()) : clip->pcm16.data();
  // Frames are mono, so 1000 of them are 4000 bytes as floats or 2000 as 16-bit samples.
  const int bytes = static_cast<int>(clip->frames() * (isFloat ? sizeof(float) : sizeof(int16_t)));
  Converted c{clip, {}, nullptr};
  // The flush makes the stream convert what it still holds back, so that the size read next covers
  // the end of the clip.
  if (SDL_AudioStreamPut(stream, data, bytes) == 0 && SDL_AudioStreamFlush(stream) == 0) {
    c.pcm.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, c.pcm.data(), static_cast<int>(c.pcm.size()));
    // A failed read returns -1, which leaves the buffer empty and is reported below.
    c.pcm.resize(static_cast<size_t>(std::max(got, 0)));
  }
  SDL_FreeAudioStream(stream);
  if (c.pcm.empty()) {
    Log::error("Audio clip \"" + clip->name + "\" could not be converted: " + SDL_GetError());
    return nullptr;
  }
  // The chunk borrows the buffer; the vector's storage does not move when the entry is moved.
  c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
  if (!c.chunk) return nullptr;
  Mix_Chunk* chunk = c.chunk;
  chunks_.emplace(clip.get(), std::move(c));
  return chunk;
}

int SdlMixerBackend::freeChannel() {
  // Gives a channel that is not playing, or -1. A paused channel still counts as playing, so its
  // voice keeps it.
  int ch = Mix_GroupAvailable(-1);
  if (ch >= 0) return ch;
  const int had = static_cast<int>(channelVoice_.size());
  // Doubles the channels, from 16 to 32 the first time. assign clears the table, so the loop below
  // enters the known voices again.
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(had * 2)), 0);
  // Growing keeps the channels that play; only the bookkeeping above must be kept too.
  for (auto& [voice, channel] : voiceChannel_) channelVoice_[static_cast<size_t>(channel)] = voice;
  return Mix_GroupAvailable(-1);
}

int SdlMixerBackend::channelOf(int voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  // Both tables must agree, so a voice cannot control a channel that now belongs to another.
  return channelVoice_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

void SdlMixerBackend::start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                            float volume) {
  if (!clip || !ensureOpen()) return;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return;
  const int ch = freeChannel();
  if (ch < 0) return;
  // A channel whose sound ran out is handed on; its previous voice no longer owns it.
  if (int old = channelVoice_[static_cast<size_t>(ch)]) voiceChannel_.erase(old);
  // Set before playing, so the sound does not begin at the volume the channel's previous user
  // left.
  Mix_Volume(ch, mixVolume(volume));
  // A loop count of -1 repeats without end, 0 plays once.
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
  channelVoice_[static_cast<size_t>(ch)] = voice;
  voiceChannel_[voice] = ch;
}

void SdlMixerBackend::stop(int voice) {
  const int ch = channelOf(voice);
  // Erased before the early return, so the entry goes even when the voice no longer has a channel.
  voiceChannel_.erase(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<size_t>(ch)] = 0;
}

void SdlMixerBackend::pause(int voice) {
  if (int ch = channelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlMixerBackend::resume(int voice) {
  if (int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlMixerBackend::setVolume(int voice, float volume) {
  if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

}  // namespace sh
