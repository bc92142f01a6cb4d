/*
 * Stores keyframes and events in time order as a clip is built, then blends neighbouring keys to
 * give a pose at a requested time. The adders return the clip, so calls can be chained, and each
 * moves the cached end time forward when needed. Sampling relies on that sorting and changes
 * nothing; it neither wraps time for looping clips nor fires events.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace sh {
namespace {

template <class V>
void upsert(std::vector<Keyframe<V>>& keys, float time, const V& value) {
  auto it = std::lower_bound(keys.begin(), keys.end(), time,
                             [](const Keyframe<V>& k, float t) { return k.time < t; });
  // Only an exactly equal time replaces a key; times that differ by rounding stay two separate
  // keys.
  if (it != keys.end() && it->time == time)
    it->value = value;
  else
    keys.insert(it, {time, value});
}

// The two keys around `time` and the blend factor between them.
template <class V, class Mix>
V interpolate(const std::vector<Keyframe<V>>& keys, float time, Mix mix) {
  // Needs at least one key. The two early returns also guarantee that the search below finds a key
  // with another before it.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Keyframe<V>& k) { return t < k.time; });
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  // With keys at 0.5 and 1.0, time 0.6 gives 0.1 / 0.5 = 0.2, a fifth of the way to the later key.
  float f = span > 0.0f ? (time - lo->time) / span : 1.0f;
  return mix(lo->value, hi->value, f);
}

}  // namespace

float AnimationClip::length() const {
  // Any negative length_ means unset, so an explicit length of 0 counts, as does one shorter than
  // the last key.
  return length_ >= 0.0f ? length_ : keysEnd_;
}

// The reference holds only until another track is added, since tracks_ may reallocate.
BoneTrack& AnimationClip::trackFor(std::string_view path) {
  int i = trackIndex(path);
  if (i >= 0) return tracks_[static_cast<size_t>(i)];
  tracks_.push_back(BoneTrack{std::string(path), {}, {}, {}});
  return tracks_.back();
}

int AnimationClip::trackIndex(std::string_view path) const {
  for (size_t i = 0; i < tracks_.size(); ++i)
    if (tracks_[i].path == path) return static_cast<int>(i);
  return -1;
}

AnimationClip& AnimationClip::position(std::string_view path, float time, const glm::vec3& value) {
  upsert(trackFor(path).position, time, value);
  keysEnd_ = std::max(keysEnd_, time);
  return *this;
}

AnimationClip& AnimationClip::rotation(std::string_view path, float time, const glm::quat& value) {
  upsert(trackFor(path).rotation, time, glm::normalize(value));
  keysEnd_ = std::max(keysEnd_, time);
  return *this;
}

AnimationClip& AnimationClip::eulerRotation(std::string_view path, float time, const glm::vec3& degrees) {
  return rotation(path, time, glm::quat(glm::radians(degrees)));
}

AnimationClip& AnimationClip::scale(std::string_view path, float time, const glm::vec3& value) {
  upsert(trackFor(path).scale, time, value);
  keysEnd_ = std::max(keysEnd_, time);
  return *this;
}

AnimationClip& AnimationClip::event(float time, std::string name) {
  // Events sharing a time keep the order in which they were added.
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, {time, std::move(name)});
  keysEnd_ = std::max(keysEnd_, time);
  return *this;
}

BonePose AnimationClip::sample(int index, float time) const {
  BonePose p;
  // An index of -1 from trackIndex ends here, giving a pose with no flags set.
  if (index < 0 || index >= static_cast<int>(tracks_.size())) return p;
  const BoneTrack& t = tracks_[static_cast<size_t>(index)];
  auto lerp = [](const glm::vec3& a, const glm::vec3& b, float f) { return a + (b - a) * f; };
  if (!t.position.empty()) {
    p.position = interpolate(t.position, time, lerp);
    p.hasPosition = true;
  }
  if (!t.rotation.empty()) {
    // glm::slerp takes the shorter way round, so keys q and -q do not spin the bone.
    p.rotation = interpolate(t.rotation, time, [](const glm::quat& a, const glm::quat& b, float f) {
      return glm::normalize(glm::slerp(a, b, f));
    });
    p.hasRotation = true;
  }
  if (!t.scale.empty()) {
    p.scale = interpolate(t.scale, time, lerp);
    p.hasScale = true;
  }
  return p;
}

}  // namespace sh
