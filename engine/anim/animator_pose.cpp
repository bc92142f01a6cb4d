/*
 * Finds the rig's bones below the animator's object and writes blended poses to them. For one
 * layer, writePose gets each bone's object from boneObject, samples the current state and, during
 * a transition, the next one with statePose, then sets the channels the layer animates. Rest poses
 * taken at the first binding fill in what a state leaves out.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"

namespace sh {

// Clearing the bones also drops their rest poses, so these are taken anew at the next lookup.
void Animator::buildRig() {
  rig_ = controller_ ? controller_->rig() : nullptr;
  bones_.clear();
  bones_.resize(rig_ ? rig_->bonePaths.size() : 0);
}

void Animator::rebind() {
  // The rest pose stays, so that a bone found again in mid-animation does not have its present
  // pose taken for it.
  for (Bone& b : bones_) b.object.value.reset();
}

GameObject* Animator::boneObject(int index) {
  Bone& b = bones_[static_cast<size_t>(index)];
  if (GameObject* g = b.object.value.get()) return g;
  Transform* t = &transform();
  const std::string& path = rig_->bonePaths[static_cast<size_t>(index)];
  // "Hips/Spine" goes down two steps. Empty segments are skipped, so an empty path means the
  // animator's own object.
  for (size_t start = 0; t && start <= path.size();) {
    size_t end = std::min(path.find('/', start), path.size());
    if (end > start) t = t->find(std::string_view(path).substr(start, end - start));
    start = end + 1;
  }
  if (!t) return nullptr;
  GameObject* g = &t->gameObject();
  b.object.value = Ref<GameObject>(g);
  if (!b.restKnown) {
    b.rest = {t->localPosition, t->localRotation, t->localScale, true, true, true};
    b.restKnown = true;
  }
  return g;
}

BonePose Animator::statePose(int layer, const Playhead& p, int layerBone, const BonePose& rest) const {
  BonePose pose = rest;
  const AnimatorState* s = stateOf(layer, p);
  if (!s || !s->clip) return pose;
  int track = rig_->layers[static_cast<size_t>(layer)]
                  .tracks[static_cast<size_t>(p.state)][static_cast<size_t>(layerBone)];
  if (track < 0) return pose;
  double length = s->clip->length();
  double t = 0.0;
  if (length > 0.0) {
    if (s->loop) {
      t = std::fmod(p.time, length);
      // Playing backwards gives negative times: -0.5 s in a 2 s loop leaves -0.5 and wraps to 1.5.
      if (t < 0.0) t += length;
    } else {
      t = std::clamp(p.time, 0.0, length);
    }
  }
  BonePose sampled = s->clip->sample(track, static_cast<float>(t));
  if (sampled.hasPosition) pose.position = sampled.position;
  if (sampled.hasRotation) pose.rotation = sampled.rotation;
  if (sampled.hasScale) pose.scale = sampled.scale;
  return pose;
}

// Channels the layer animates somewhere but the current state does not go back to the rest pose,
// so a bone never stays stuck in the last pose of a state that moved it.
void Animator::writePose(int layer) {
  const LayerPlayback& p = layers_[static_cast<size_t>(layer)];
  if (p.current.state < 0) return;
  float w = 0.0f;
  // 0.1 s into a 0.4 s fade gives a weight of 0.25; a fade without duration counts as complete.
  if (p.next.state >= 0)
    w = p.fadeDuration > 0.0f ? std::clamp(p.fadeElapsed / p.fadeDuration, 0.0f, 1.0f) : 1.0f;
  const AnimatorRig::Layer& r = rig_->layers[static_cast<size_t>(layer)];
  for (size_t k = 0; k < r.bones.size(); ++k) {
    const AnimatorRig::LayerBone& lb = r.bones[k];
    GameObject* g = boneObject(lb.bone);
    if (!g) continue;
    const BonePose& rest = bones_[static_cast<size_t>(lb.bone)].rest;
    BonePose pose = statePose(layer, p.current, static_cast<int>(k), rest);
    if (w > 0.0f) {
      BonePose to = statePose(layer, p.next, static_cast<int>(k), rest);
      pose.position += (to.position - pose.position) * w;
      pose.rotation = glm::normalize(glm::slerp(pose.rotation, to.rotation, w));
      pose.scale += (to.scale - pose.scale) * w;
    }
    Transform& t = g->transform();
    // Channels that no state of this layer animates are not written, so values set elsewhere
    // survive.
    if (lb.position) t.localPosition = pose.position;
    if (lb.rotation) t.localRotation = pose.rotation;
    if (lb.scale) t.localScale = pose.scale;
  }
}

}  // namespace sh
