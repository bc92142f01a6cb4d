#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sh {

// A mono sound. Backends may cache a converted copy, so a clip is not changed once it has played.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;  // -1..1; used when not empty
  std::vector<int16_t> pcm16;  // used when `samples` is empty

  size_t frames() const { return samples.empty() ? pcm16.size() : samples.size(); }
  /// Seconds; 0 for a clip without samples or without a valid sample rate.
  double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

}  // namespace sh
