/*
 * Provides the operations that other models build their clips from: a neutral stance, the mirror
 * image of a pose, and the writing of timed poses into an animation clip. A pose holds a hip
 * offset and one set of Euler angles per bone.
 */
#include "content/poses.h"

namespace sh::content {
namespace {

constexpr std::pair<Bone, Bone> kSides[] = {{Bone::ArmL, Bone::ArmR},
                                            {Bone::ForearmL, Bone::ForearmR},
                                            {Bone::ThighL, Bone::ThighR},
                                            {Bone::ShinL, Bone::ShinR},
                                            {Bone::FootL, Bone::FootR}};

// Mirroring in x keeps rotations about x and negates those about y and z.
glm::vec3 flip(const glm::vec3& e) {
  return {e.x, -e.y, -e.z};
}

}  // namespace

Pose Pose::mirrored() const {
  Pose m = *this;
  // Both steps are needed: an ArmL of (0, 0, -6) becomes (0, 0, 6) and then moves to ArmR. Bones
  // outside kSides are only flipped.
  for (int b = 0; b < kBoneCount; ++b) m.euler[static_cast<size_t>(b)] = flip(euler[static_cast<size_t>(b)]);
  for (auto [l, r] : kSides) std::swap(m[l], m[r]);
  m.hips.x = -hips.x;
  return m;
}

Pose standing() {
  Pose p;
  p.set(Bone::ArmL, {0, 0, -6}).set(Bone::ArmR, {0, 0, 6});
  p.set(Bone::ForearmL, {-8, 0, 0}).set(Bone::ForearmR, {-8, 0, 0});
  return p;
}

std::shared_ptr<AnimationClip> poseClip(const char* name, bool loop,
                                        std::initializer_list<std::pair<float, Pose>> keys) {
  auto clip = std::make_shared<AnimationClip>(name, loop);
  // Every key writes all the bones, also those at rest, so the clip sets the whole body.
  for (const auto& [time, pose] : keys) {
    clip->position(bonePath(Bone::Hips), time, pose.hips);
    for (int b = 0; b < kBoneCount; ++b)
      clip->eulerRotation(bonePath(static_cast<Bone>(b)), time, pose.euler[static_cast<size_t>(b)]);
  }
  return clip;
}

}  // namespace sh::content
