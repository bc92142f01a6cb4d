#pragma once
#include <vector>

namespace sh {

class AudioSource;
class World;

/// Every audio source on an active object of the loaded scenes, kept-across-loads objects included,
/// enabled or not.
std::vector<AudioSource*> allAudioSources(World& world);

}  // namespace sh
