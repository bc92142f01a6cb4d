#pragma once
#include "content/synth/signal.h"

namespace sh::content::audio {

/// A boot striking the ball: a low thud with a leather pop on top.
synth::Buffer kick();
/// The ball taken by the net: a soft thump and the rush and rustle of the mesh.
synth::Buffer netSwoosh();
/// The ball against a post or the bar: a metal clang that rings on.
synth::Buffer postHit();
/// Leather slapping a glove (and, quieter, the ball bouncing on the grass).
synth::Buffer gloveContact();

}  // namespace sh::content::audio
