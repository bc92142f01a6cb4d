#pragma once
#include <memory>

#include "app/app_options.h"

namespace sh {

class AudioBackend;

/// Whether the run sounds through SDL_mixer: by default in a window, never headless; `--audio`
/// chooses either way.
bool usesMixer(const AppOptions& options);
/// The backend for the run: SDL_mixer, or the silent recorder that remembers what would play.
std::unique_ptr<AudioBackend> makeAudioBackend(const AppOptions& options);

}  // namespace sh
