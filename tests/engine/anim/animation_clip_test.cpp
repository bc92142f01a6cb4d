#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"

namespace sh {
namespace {

// The length is the latest key or event of any kind on any track, whatever order they came in.
TEST(AnimationClipTest, LengthIsTheLatestKeyOrEventUnlessSet) {
  AnimationClip clip("Dive");
  EXPECT_EQ(clip.length(), 0.0f);
  clip.position("Hips", 0.5f, {0, 1, 0}).rotation("Hips/ArmL", 1.25f, {1, 0, 0, 0});
  clip.scale("Hips", 0.75f, {1, 1, 1});
  EXPECT_EQ(clip.length(), 1.25f);
  clip.event(2.0f, "Land").position("Hips", 0.1f, {0, 0, 0});
  EXPECT_EQ(clip.length(), 2.0f);
  clip.scale("Hips/LegR", 3.0f, {1, 1, 1}).position("Hips", 3.0f, {0, 2, 0});  // a key replaced
  EXPECT_EQ(clip.length(), 3.0f);
  clip.setLength(1.0f);
  EXPECT_EQ(clip.length(), 1.0f);
}

}  // namespace
}  // namespace sh
