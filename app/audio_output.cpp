/*
 * Picks the run's sound backend: an explicit mixer or null decides, and with any other value the
 * mixer is used unless the run is headless.
 */
#include "app/audio_output.h"

#include "engine/audio/backends/sdl_mixer_backend.h"
#include "engine/audio/null_audio_backend.h"

namespace sh {

bool usesMixer(const AppOptions& options) {
  if (options.audio == "mixer") return true;
  if (options.audio == "null") return false;
  return !options.headless;
}

std::unique_ptr<AudioBackend> makeAudioBackend(const AppOptions& options) {
  if (usesMixer(options)) return std::make_unique<SdlMixerBackend>();
  return std::make_unique<NullAudioBackend>();
}

}  // namespace sh
