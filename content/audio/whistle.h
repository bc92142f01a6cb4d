#pragma once
#include "content/synth/signal.h"

namespace sh::content::audio {

/// The referee's final whistle: two short blasts and a long one on a trilling pea whistle.
synth::Buffer whistle();

}  // namespace sh::content::audio
