#pragma once

namespace sh::content {

// The match scene's synthesized sounds, registered as audio clips under "Audio/Match/...": "crowd"
// (ambience, loops), "kick", "netSwoosh", "crowdGoal", "boo", "whistle", "applause", "postHit",
// "gloveContact", "missed".
void registerMatchSounds();

}  // namespace sh::content
