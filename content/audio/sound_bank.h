#pragma once
#include <memory>
#include <vector>

namespace sh {
struct AudioClip;
}

namespace sh::content {

/// Every sound the game asks for, synthesized, under its resource path: "Audio/soundtrack" (the
/// menu theme, loops), "Audio/UI/click", and the match's "Audio/Match/..." clips: "crowd" (loops),
/// "kick", "netSwoosh", "crowdGoal", "boo", "whistle", "applause", "postHit", "gloveContact",
/// "missed". They are made once per process and shared by later registrations.
void registerSounds();

/// Synthesizes the whole set afresh (what registerSounds does the first time), named by path.
std::vector<std::shared_ptr<AudioClip>> synthesizeSounds();

}  // namespace sh::content
