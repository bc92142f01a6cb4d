#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sh {

template <class V>
struct Keyframe {
  float time;
  V value;
};

// The keys of one animated object, named by its path below the animated object: child names joined
// by '/', as in "Hips/LegR/FootR"; the empty path is the animated object itself.
struct BoneTrack {
  std::string path;
  std::vector<Keyframe<glm::vec3>> position;  // local position
  std::vector<Keyframe<glm::quat>> rotation;  // local rotation
  std::vector<Keyframe<glm::vec3>> scale;     // local scale
};

// A local pose; the flags say which parts are set.
struct BonePose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool hasPosition = false;
  bool hasRotation = false;
  bool hasScale = false;
};

struct AnimationEvent {
  float time;
  std::string name;
};

// A procedural clip: keyframe tracks with linear interpolation (slerp for rotations) and named
// events at times. Built once by content code and shared by every animator that plays it.
class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name, bool loop = false) : name(std::move(name)), loop(loop) {}

  std::string name;
  bool loop = false;

  /// The length set with setLength, or else the time of the last key or event.
  float length() const;
  void setLength(float seconds) { length_ = seconds; }

  // A key at a time that already has one replaces it.
  AnimationClip& position(std::string_view path, float time, const glm::vec3& value);
  AnimationClip& rotation(std::string_view path, float time, const glm::quat& value);
  /// Degrees, applied like Transform::setLocalEulerAngles.
  AnimationClip& eulerRotation(std::string_view path, float time, const glm::vec3& degrees);
  AnimationClip& scale(std::string_view path, float time, const glm::vec3& value);
  AnimationClip& event(float time, std::string name);

  const std::vector<BoneTrack>& tracks() const { return tracks_; }
  /// Index into tracks(), or -1.
  int trackIndex(std::string_view path) const;
  /// Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }

  /// Track `index` at `time` seconds; before the first key and after the last the end keys hold.
  BonePose sample(int index, float time) const;

 private:
  BoneTrack& trackFor(std::string_view path);

  std::vector<BoneTrack> tracks_;
  std::vector<AnimationEvent> events_;
  float length_ = -1.0f;
  /// The time of the last key or event, kept as they are added: animators ask every frame.
  float keysEnd_ = 0.0f;
};

}  // namespace sh
