#pragma once
#include "content/synth/signal.h"

namespace sh::content::audio {

/// The stands between the moments: a murmuring bed that loops without a seam.
synth::Buffer crowdBed();
/// The roar of a goal: a swell of shouting voices.
synth::Buffer crowdRoar();
/// The "ooh" of a saved or missed shot, with some clapping.
synth::Buffer crowdOoh();
/// The jeer as the taker steps up.
synth::Buffer crowdBoo();
/// Applause and cheering at the end of the match.
synth::Buffer applause();

}  // namespace sh::content::audio
