#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/anim/anim_fixture.h"

namespace sh {
namespace {

using test::AnimTest;

constexpr const char* kFoot = "Hips/LegR/FootR";

// Notes where a bone is each time the animation reports a pose on its way.
class WaypointRecorder : public System {
 public:
  GameObject* bone = nullptr;
  std::vector<float> z;
  void animationWaypoint() override { z.push_back(bone->transform().localPosition.get().z); }
};

TEST_F(AnimTest, LongFramesPlayInPartsOnlyForAnimatorsThatAskAndReportEachPose) {
  struct Case {
    const char* name;
    bool inParts;
    float frame;
    size_t waypoints;
  };
  const Case cases[] = {
      {"a long frame in parts", true, 0.25f, 7},  // eight parts of 1/32 s
      {"a frame no longer than a part", true, AnimationSystem::kLongestStep, 0},
      {"an animator that does not ask", false, 0.25f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto controller = std::make_shared<AnimatorController>();
    controller->layer().addState("Slide", slide("slide", kFoot, 8.0f, 8.0f));  // 1 m a second
    Rig r = makeRig(controller);
    r.animator->inParts = c.inParts;
    WaypointRecorder recorder;
    recorder.bone = r.foot;
    world.addSystem(recorder);
    step(0.0f);  // the first frame shows the start
    step(c.frame);
    world.removeSystem(recorder);
    ASSERT_EQ(recorder.z.size(), c.waypoints);
    for (size_t i = 0; i < recorder.z.size(); ++i)
      EXPECT_NEAR(recorder.z[i], c.frame * static_cast<float>(i + 1) / 8.0f, 1e-5f) << i;
    EXPECT_NEAR(r.foot->transform().localPosition.get().z, c.frame, 1e-5f);  // the same end as one step
    world.destroy(*r.root);
    step(0.0f);
  }
}

}  // namespace
}  // namespace sh
