#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <memory>
#include <utility>

#include "content/humanoid.h"
#include "engine/anim/animation_clip.h"

namespace sh::content {

// A whole-body pose: a local rotation (Euler degrees) per bone and where the hips are.
//
// Signs, for a player facing +z: +x bends a limb backwards (a leg swings back, a knee bends, an arm
// swings back); -x swings it forwards. +z on an arm raises it towards +x, so a left arm goes out
// sideways with -z and a right arm with +z. +y turns a bone to its right.
struct Pose {
  std::array<glm::vec3, kBoneCount> euler{};
  glm::vec3 hips = boneRestPosition(Bone::Hips);

  glm::vec3& operator[](Bone b) { return euler[static_cast<size_t>(b)]; }
  Pose& set(Bone b, glm::vec3 degrees) {
    (*this)[b] = degrees;
    return *this;
  }
  Pose& move(glm::vec3 offset) {
    hips += offset;
    return *this;
  }
  /// The same pose with left and right swapped, for a move to the other side.
  Pose mirrored() const;
};

/// The relaxed stance every clip starts from.
Pose standing();

/// A clip through the poses at the given times (seconds), every bone keyed at every pose.
std::shared_ptr<AnimationClip> poseClip(const char* name, bool loop,
                                        std::initializer_list<std::pair<float, Pose>> keys);

}  // namespace sh::content
