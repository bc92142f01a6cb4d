#pragma once
#include "content/synth/signal.h"

namespace sh::content::audio {

/// A short, light menu tune in C major (16 s) whose end runs on into its start.
synth::Buffer menuTheme();
/// The soft tick of a tapped button.
synth::Buffer uiClick();

}  // namespace sh::content::audio
