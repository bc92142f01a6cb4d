// The drawn keeper reaching for his marker: the real model and clips, held still (no physics), so
// that only the reach moves his hands. Each case has a keeper of its own, 10 m from the others.
#include "game/match/dive_reach.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "content/keeper.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "game/match/goalkeeper.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

using content::Bone;

struct Keeper {
  content::KeeperParts model;
  DiveReach* reach = nullptr;
  glm::vec3 at{0.0f};

  glm::vec3 palm(int side) const {
    const Bone forearm = side == 0 ? Bone::ForearmL : Bone::ForearmR;
    return model.body.bone(forearm)->transform().transformPoint(content::palmInForearm(forearm));
  }
  glm::vec3 shoulder(int side) const {
    return model.body.bone(side == 0 ? Bone::ArmL : Bone::ArmR)->transform().position();
  }
};

struct Case {
  const char* what;
  glm::vec3 marker;  // from the keeper's feet
};

class DiveReachTest : public test::WorldTest {
 protected:
  DiveReachTest() { world.addSystem(animation); }
  ~DiveReachTest() override { world.removeSystem(animation); }

  // One keeper per case, each diving as the goalkeeper starts it: the clip for his marker, then
  // the reach.
  std::vector<Keeper> diveAt(const std::vector<Case>& cases, double seconds) {
    std::vector<Keeper> keepers;
    for (size_t i = 0; i < cases.size(); ++i) {
      GameObject& object = world.createObject("Goalkeeper");
      Keeper k;
      k.at = {10.0f * static_cast<float>(i), 0.0f, 0.0f};
      object.transform().setPosition(k.at + glm::vec3(0.0f, content::kKeeperOriginHeight, 0.0f));
      k.model = content::buildKeeperModel(world, object);
      k.reach = &object.addComponent<DiveReach>();
      k.reach->hips = k.model.body.bone(Bone::Hips);
      k.reach->spine = k.model.body.bone(Bone::Spine);
      k.reach->upperArm = {k.model.body.bone(Bone::ArmL), k.model.body.bone(Bone::ArmR)};
      k.reach->forearm = {k.model.body.bone(Bone::ForearmL), k.model.body.bone(Bone::ForearmR)};
      k.reach->palm = {content::palmInForearm(Bone::ForearmL), content::palmInForearm(Bone::ForearmR)};
      keepers.push_back(k);
    }
    loop.runFrames(2);
    for (size_t i = 0; i < cases.size(); ++i) {
      const Goalkeeper::DiveAnimation clip = Goalkeeper::diveAnimation(cases[i].marker);
      keepers[i].model.animator->setBool("gkpMirror", clip.mirror);
      keepers[i].model.animator->setInteger("animID", clip.animID);
      keepers[i].reach->beginDive(keepers[i].at + cases[i].marker);
    }
    loop.simulate(seconds);
    return keepers;
  }

  AnimationSystem animation;
};

// At full stretch both palms frame a marker within reach; the clip alone leaves them far from it.
TEST_F(DiveReachTest, HandsEndOnAMarkerWithinReach) {
  const std::vector<Case> cases = {{"out to his left", {-0.75f, 1.3f, 0.1f}},
                                   {"out to his right, low", {0.7f, 0.9f, 0.1f}},
                                   {"above his head", {0.15f, 2.05f, 0.1f}}};
  const std::vector<Keeper> keepers = diveAt(cases, 0.5);
  for (size_t i = 0; i < cases.size(); ++i)
    for (int side : {0, 1})
      EXPECT_LT(glm::distance(keepers[i].palm(side), keepers[i].at + cases[i].marker), 0.1f)
          << cases[i].what << ", side " << side;
}

// Beyond reach both arms are straight and point at the marker, whichever side it is on.
TEST_F(DiveReachTest, ArmsPointAtAMarkerOutOfReach) {
  const std::vector<Case> cases = {{"by the left post, low", {-3.2f, 0.3f, 0.0f}},
                                   {"by the right post, high", {3.3f, 2.3f, 0.0f}},
                                   {"high and central", {0.3f, 2.6f, 0.0f}}};
  const std::vector<Keeper> keepers = diveAt(cases, 0.5);
  for (size_t i = 0; i < cases.size(); ++i)
    for (int side : {0, 1}) {
      const Keeper& k = keepers[i];
      const glm::vec3 arm = k.palm(side) - k.shoulder(side);
      const glm::vec3 toMarker = k.at + cases[i].marker - k.shoulder(side);
      EXPECT_GT(glm::dot(glm::normalize(arm), glm::normalize(toMarker)), 0.98f)
          << cases[i].what << ", side " << side;
      // Upper arm and forearm to the palm: 0.61 m.
      EXPECT_GT(glm::length(arm), 0.58f) << cases[i].what << ", side " << side;
    }
}

}  // namespace
}  // namespace sh
