#pragma once
#include <memory>
#include <string>
#include <vector>

namespace sh {

class AnimatorController;

// What an Animator needs to know about the bones of its controller: every bone path any clip
// animates and, per layer, which channels of which bones its states move and which track of each
// state's clip does it. It depends on the controller alone, so animators of one controller share it.
struct AnimatorRig {
  struct LayerBone {
    int bone;
    bool position, rotation, scale;  // what any state of the layer animates
  };
  struct Layer {
    std::vector<LayerBone> bones;
    std::vector<std::vector<int>> tracks;  // [state][layer bone] -> track of the state's clip, or -1
  };

  std::vector<std::string> bonePaths;
  std::vector<Layer> layers;

  static AnimatorRig build(const AnimatorController& controller);
};

}  // namespace sh
