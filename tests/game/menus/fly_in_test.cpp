/*
 * Checks the camera flight that opens the main menu, and a separate action that flies an object to
 * a point. The menu tests boot the game and step it frame by frame, following the movement phase
 * from the start of the flight through arrival, title growth and the keeper's appearance. The
 * action test needs no game, just one object in a bare world.
 */
#include "game/menus/camera_follow_object.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/menus/camera_follow_obj_action.h"
#include "tests/support/game_fixture.h"
#include "tests/support/vec_expect.h"

namespace sh {
namespace {

// The helpers look their objects up again on each call, because reloading the menu replaces them.
// The tagged lookup takes the first match, so the tag must exist in the scene.
class FlyInTest : public test::GameTest {
 protected:
  CameraFollowObject& fly() { return *world().findObjectOfType<CameraFollowObject>(); }
  GameObject& tagged(const char* tag) { return *world().findGameObjectsWithTag(tag).front(); }
  float title() { return fly().gameTitle->transform().localScale.get().x; }
  std::string housing() {
    return tagged("reflectorContainer").getComponent<MeshRenderer>()->sharedMaterial()->name;
  }
  float lamp() { return tagged("reflectorLight").getComponent<Light>()->intensity; }
};

TEST_F(FlyInTest, MenuComesOnArrivalThenTheTitleGrowsAndTheKeeperFollows) {
  boot();
  CameraFollowObject& f = fly();
  EXPECT_EQ(f.movementPhase, 0);
  EXPECT_FALSE(shown("PlayButton"));
  EXPECT_FALSE(shown("ShopButton"));
  EXPECT_FALSE(f.gameStats->enabled());
  EXPECT_EQ(title(), 0.0f);
  EXPECT_EQ(lamp(), 0.0f);
  EXPECT_EQ(housing(), "reflectorOff");
  EXPECT_FALSE(f.golman->activeSelf());

  // The flight takes as long as its distance at 150 units a second, whatever happens on screen.
  const float distance = glm::length(f.transform().position() - glm::vec3(0.0f, -15.0f, 100.0f));
  // One frame covers 150 / 60 = 2.5 units, and a last partial step still costs a whole frame: a
  // distance of 251 would take 101 frames.
  const long long expected = static_cast<long long>(std::ceil(distance / (150.0f / 60.0f)));
  long long frames = 0;
  // The limit of 600 frames turns a menu that never appears into a failure instead of an endless
  // loop.
  for (; !shown("PlayButton") && frames < 600; ++frames) loop->runFrames(1);
  EXPECT_NEAR(static_cast<double>(frames), static_cast<double>(expected), 1.0);
  EXPECT_EQ(f.movementPhase, 1);
  test::expectNear(f.transform().position(), {0.0f, -15.0f, 100.0f});
  EXPECT_TRUE(shown("ShopButton"));
  EXPECT_TRUE(f.gameStats->enabled());
  EXPECT_EQ(lamp(), 0.75f);
  EXPECT_EQ(housing(), "reflectorOn");
  EXPECT_EQ(f.reflectorContainer.get(), &tagged("reflectorContainer"));
  EXPECT_EQ(title(), 0.0f);  // it starts growing in the next frame

  // 101 steps of 0.01 a frame bring the title just past full size; the keeper comes one frame later.
  loop->runFrames(101);
  // Not 1.01 exactly, because the rounding of 101 float additions adds up.
  EXPECT_FLOAT_EQ(title(), 1.0099994f);
  EXPECT_FALSE(f.golman->activeSelf());
  loop->runFrames(1);
  EXPECT_TRUE(f.golman->activeSelf());
  loop->runFrames(30);
  // Thirty frames later the size is unchanged, so growth stops once the title has passed 1.
  EXPECT_FLOAT_EQ(title(), 1.0099994f);
  // Settled one unit lower, where the camera sees the stadium as every other menu does.
  test::expectNear(f.transform().position(), {0.0f, -16.0f, 100.0f});
  test::expectNear(world().find("MenuCamera")->transform().position(), {-18.0f, 14.0f, 8.0f}, 1e-3f);
  EXPECT_GT(f.movementPhase, 100);
}

TEST_F(FlyInTest, EveryVisitToTheMenuFliesInAgain) {
  boot();
  // The play button stays hidden until arrival, so the flight must end before it can be tapped.
  ASSERT_TRUE(finishFlyIn());
  ASSERT_TRUE(tapUi("PlayButton"));
  ASSERT_TRUE(tapUi("BackButton"));
  ASSERT_EQ(scene(), "Main Menu");
  loop->runFrames(1);
  EXPECT_FALSE(shown("PlayButton"));
  EXPECT_FALSE(shown("ShopButton"));
  EXPECT_EQ(fly().movementPhase, 0);
  ASSERT_TRUE(finishFlyIn());
  EXPECT_TRUE(shown("ShopButton"));
}

class FlyToTest : public test::WorldTest {};

TEST_F(FlyToTest, ActionFliesOnlyOnceToldTo) {
  GameObject& o = world.createObject("Flyer");
  cameraFollowObjAction& a = o.addComponent<cameraFollowObjAction>();
  a.endPosition = {300.0f, 0.0f, 0.0f};
  a.go = true;  // cleared when it starts
  loop.runFrames(3);
  test::expectNear(o.transform().position(), {0.0f, 0.0f, 0.0f});
  // The earlier request was dropped at start-up, so the flight needs a new one after the component
  // has started.
  a.go = true;
  loop.runFrames(1);
  test::expectNear(o.transform().position(), {50.0f, 0.0f, 0.0f}, 1e-3f);  // 3000 units a second
  // At 50 units a frame the remaining 250 take five frames; the other five show that the object
  // stops at the end position.
  loop.runFrames(10);
  test::expectNear(o.transform().position(), {300.0f, 0.0f, 0.0f});
}

}  // namespace
}  // namespace sh
