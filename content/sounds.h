#pragma once

namespace sh::content {

/// Synthesized sounds, registered as audio clips under "Audio/...".
void registerSounds();

}  // namespace sh::content
