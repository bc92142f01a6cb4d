/*
 * Works out, for a whole controller, which bones its clips animate and which track drives them. A
 * bone path gets one index shared by all layers; each layer then gets a list of its bones with
 * their animated channels and a table of tracks by state and bone.
 */
#include "engine/anim/animator_rig.h"

#include <algorithm>

#include "engine/anim/animator_controller.h"

namespace sh {

AnimatorRig AnimatorRig::build(const AnimatorController& controller) {
  AnimatorRig rig;
  auto boneIndex = [&](const std::string& path) {
    for (size_t i = 0; i < rig.bonePaths.size(); ++i)
      if (rig.bonePaths[i] == path) return static_cast<int>(i);
    rig.bonePaths.push_back(path);
    return static_cast<int>(rig.bonePaths.size()) - 1;
  };
  for (int l = 0; l < controller.layerCount(); ++l) {
    const AnimatorLayer& layer = controller.layer(l);
    Layer r;
    for (const AnimatorState& s : layer.states) {
      if (!s.clip) continue;
      for (const BoneTrack& t : s.clip->tracks()) {
        int bone = boneIndex(t.path);
        auto it =
            std::find_if(r.bones.begin(), r.bones.end(), [&](const LayerBone& b) { return b.bone == bone; });
        if (it == r.bones.end()) it = r.bones.insert(r.bones.end(), LayerBone{bone, false, false, false});
        it->position |= !t.position.empty();
        it->rotation |= !t.rotation.empty();
        it->scale |= !t.scale.empty();
      }
    }
    // Needs the layer's finished bone list, since a row has one entry per bone. A state without a
    // clip still gets a row, filled with -1, so that rows stay in step with state indices.
    for (const AnimatorState& s : layer.states) {
      std::vector<int>& tracks = r.tracks.emplace_back();
      for (const LayerBone& b : r.bones)
        tracks.push_back(s.clip ? s.clip->trackIndex(rig.bonePaths[static_cast<size_t>(b.bone)]) : -1);
    }
    rig.layers.push_back(std::move(r));
  }
  return rig;
}

}  // namespace sh
