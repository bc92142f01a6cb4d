#pragma once
#include <array>
#include <vector>

#include "content/synth/signal.h"

namespace sh::content::synth {

// A small hall: parallel damped combs into series all-passes. It gives the stands their space;
// `wet` of the output is the room, the rest the dry sound.
class Reverb {
 public:
  /// `size` scales the delays (1 = a large stand), `damping` 0..1 darkens the tail.
  explicit Reverb(float size = 1.0f, float feedback = 0.8f, float damping = 0.35f);
  float operator()(float x, float wet);
  /// The whole buffer, with room for the tail: `tailSeconds` are added at the end.
  void apply(Buffer& b, float wet, float tailSeconds);

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    size_t at = 0;
  };
  std::array<Comb, 4> combs_;
  std::array<AllPass, 2> allPasses_;
  float feedback_, damping_;
};

}  // namespace sh::content::synth
