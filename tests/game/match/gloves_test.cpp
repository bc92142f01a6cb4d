/*
 * Drives the glove and cursor-following components through a headless loop on a 1280 by 720 screen
 * and compares where things end up with the expected geometry. A test sets the pointer, the ball's
 * body or the time scale, runs whole frames, then reads transforms back, often projected to screen
 * points through the same camera. The pieces share one world, so the set-up in the fixture
 * constructors has to be complete before the first frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/match/gloves_follow.h"
#include "game/match/object_follow_cursor.h"
#include "game/match/one_glove.h"
#include "tests/support/vec_expect.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

using test::expectNear;

// A main camera 10 m behind the origin looking along +z, as in the match. The physics system outlives
// the world, so colliders can leave it as the world goes.
class GlovesTest : public ::testing::Test {
 protected:
  GlovesTest() : loop(world) {
    Log::setStderr(false);
    world.addSystem(physics);
    loop.setScreen(1280, 720);
    GameObject& cam = world.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0.0f, 1.0f, -10.0f};
    camera = &cam.addComponent<Camera>();
  }
  ~GlovesTest() override { Log::setStderr(true); }

  PhysicsSystem physics;
  World world;
  HeadlessLoop loop;
  LogCapture log;
  Camera* camera = nullptr;
};

// The gloves stand at z = -4 and the camera at z = -10, so a projected glove position has a depth
// of 6. The look-at point is tilted by 30 degrees because its forward serves as the up hint of the
// look rotation; left level, it would lie almost along the line of sight and leave the roll nearly
// undefined.
class GlovesFollowTest : public GlovesTest {
 protected:
  GlovesFollowTest() {
    GameObject& line = world.createObject("GoalLine");
    line.transform().localPosition = {0.0f, 0.0f, 0.0f};
    GameObject& lookAt = world.createObject("GlovesLookAt");
    lookAt.transform().localPosition = {0.0f, 1.0f, 10.0f};
    lookAt.transform().setEulerAngles({-30.0f, 0.0f, 0.0f});
    look = &lookAt;
    gloves = &world.createObject("Gloves");
    gloves->transform().localPosition = {0.0f, 1.0f, -4.0f};  // 6 m in front of the camera
    follow = &gloves->addComponent<GlovesFollow>();
    follow->goalLine = &line;
    follow->glovesLookAt = &lookAt;
  }
  glm::vec3 onScreen() const { return camera->worldToScreenPoint(gloves->transform().position()); }

  GameObject* look = nullptr;
  GameObject* gloves = nullptr;
  GlovesFollow* follow = nullptr;
};

TEST_F(GlovesFollowTest, SitFiftyPixelsAboveThePointerAtTheirDepth) {
  // The last pointer is at the top edge, y = 720, so the gloves are expected at 770: the 50 pixel
  // lift is not cut off at the screen's height.
  for (glm::vec2 pointer : {glm::vec2(400, 500), glm::vec2(1100, 700), glm::vec2(640, 720)}) {
    loop.move(pointer);
    loop.runFrames(1);
    expectNear(onScreen(), {pointer.x, pointer.y + 50.0f, 6.0f}, 1e-2f, "above the pointer");
    EXPECT_EQ(follow->mousePosition.y, pointer.y + 50.0f);
  }
}

TEST_F(GlovesFollowTest, NeverGoBelowTheGoalLineOnScreen) {
  const float lineY = camera->worldToScreenPoint({0.0f, 0.0f, 0.0f}).y;
  // Guards the premise of the next step: a pointer at y = 10 is lifted to 60, which tests the
  // lower limit only if the goal line is higher on the screen than that.
  ASSERT_GT(lineY, 100.0f);
  loop.move({200.0f, 10.0f});
  loop.runFrames(1);
  expectNear(onScreen(), {200.0f, lineY, 6.0f}, 1e-2f, "held on the goal line");
  // With the 50 pixel lift this lands on lineY itself, the boundary where the held and the free
  // position agree.
  loop.move({900.0f, lineY - 50.0f});
  loop.runFrames(1);
  expectNear(onScreen(), {900.0f, lineY, 6.0f}, 1e-2f, "exactly on it");
}

TEST_F(GlovesFollowTest, PalmsFaceTheLookAtPointAndTheTurnDoesNotAddUp) {
  loop.move({300.0f, 450.0f});
  loop.runFrames(1);
  // A reference, so later reads see the current pose, whereas the rotation kept in `first` below
  // is a copy from the first frame.
  const Transform& t = gloves->transform();
  const glm::vec3 towards = glm::normalize(look->transform().position() - t.position());
  // The look rotation's +z is turned onto -y by the extra -90 degrees about x...
  expectNear(t.up(), -towards, 1e-4f, "up points away from the look-at point");
  // ...and its up, the look-at point's forward made square to the line of sight, onto +z.
  const glm::vec3 lookUp = look->transform().forward();
  expectNear(t.forward(), glm::normalize(lookUp - glm::dot(lookUp, towards) * towards), 1e-4f, "forward");
  const glm::quat first = t.rotation();
  // The pointer stays put, so a -90 degree turn applied on top of the previous frame's rotation
  // would show up here as a different pose.
  loop.runFrames(3);
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  EXPECT_NEAR(std::abs(glm::dot(t.rotation(), first)), 1.0f, 1e-5f);
}

class OneGloveTest : public GlovesTest {
 protected:
  OneGloveTest() {
    GameObject& ballObject = world.createObject("Ball");
    ballObject.transform().localPosition = {0.0f, 0.2f, 30.0f};
    ball = &ballObject.addComponent<Rigidbody>();
    ball->setUseGravity(false);
    GameObject& pair = world.createObject("Gloves");
    // The IDs are the sign of each glove's offset. The starting x of 0.3 times the ID differs from
    // the positions expected later, so the outer gloves show whether x was really overwritten
    // while y and z were kept.
    for (int id : {-1, 0, 1}) {
      GameObject& g = world.createObject("Glove", &pair);
      g.transform().localPosition = {0.3f * id, 0.25f, -0.1f};
      colliders.push_back(&g.addComponent<BoxCollider>());
      OneGlove& glove = g.addComponent<OneGlove>();
      glove.gloveID = id;
      glove.Ball = &ballObject;
      gloves.push_back(&g);
    }
  }
  // Takes the index into `gloves`, 0 to 2, not the gloveID, which is one less.
  float x(int index) const { return gloves[static_cast<size_t>(index)]->transform().localPosition.get().x; }

  Rigidbody* ball = nullptr;
  std::vector<GameObject*> gloves;
  std::vector<BoxCollider*> colliders;
};

TEST_F(OneGloveTest, SwayWithGameTimeAndStandStillWhilePaused) {
  // The scale is set before the first frame, so game time is still 0 and the sway 0.02 * ID *
  // sin(2t) is zero for the three gloves.
  world.time().timeScale = 0.0f;
  loop.runFrames(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(x(i), 0.0f) << "at game time 0 glove " << i;
  for (GameObject* g : gloves)
    expectNear(g->transform().localPosition, {0.0f, 0.25f, -0.1f}, 0.0f, "y, z kept");

  world.time().timeScale = 1.0f;
  // A second loop on the same world with a longer step: four steps of pi/16 make t = pi/4, the
  // peak of the sway.
  HeadlessLoop quarterPi(world, glm::pi<float>() / 16.0f);
  quarterPi.runFrames(4);  // game time pi/4: sin(2t) = 1
  EXPECT_NEAR(x(0), -0.02f, 1e-5f);
  EXPECT_EQ(x(1), 0.0f);
  EXPECT_NEAR(x(2), 0.02f, 1e-5f);

  quarterPi.runFrames(1);
  const float swaying = x(2);
  // At t = 5 pi/16 the sine of 2t is about 0.924, so x is about 0.0185, clearly off the peak.
  // Freezing at the peak would be a weaker check.
  EXPECT_LT(swaying, 0.0199f);
  world.time().timeScale = 0.0f;
  quarterPi.runFrames(5);
  EXPECT_EQ(x(2), swaying);
}

TEST_F(OneGloveTest, HoldASpreadPoseWithoutCollidingWhileTheBallIsCaught) {
  loop.runFrames(3);
  // A kinematic ball body is what the gloves take as a caught ball.
  ball->setKinematic(true);
  loop.runFrames(2);
  // The yaw is 180 - 17 * ID degrees, so the outer gloves turn by equal amounts in opposite
  // directions.
  const float yaw[] = {197.0f, 180.0f, 163.0f};
  for (int i = 0; i < 3; ++i) {
    const Transform& t = gloves[static_cast<size_t>(i)]->transform();
    expectNear(t.localPosition, {0.12f * (i - 1), 0.25f, -0.1f}, 1e-6f, "spread");
    const glm::quat expected = glm::angleAxis(glm::radians(yaw[i]), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation.get(), expected)), 1.0f, 1e-5f) << "glove " << i;
    EXPECT_FALSE(colliders[static_cast<size_t>(i)]->enabled());
  }

  ball->setKinematic(false);  // dropped again: back to swaying, still not colliding
  loop.runFrames(2);
  const float t = static_cast<float>(world.time().time);
  // The sway is a function of total game time, so after the release it resumes at the current
  // phase and does not start again from zero.
  EXPECT_NEAR(x(2), 0.02f * std::sin(2.0f * t), 1e-6f);
  EXPECT_FALSE(colliders[2]->enabled());
}

TEST_F(GlovesTest, ObjectFollowCursorPutsItsBodyUnderThePointerAtTheCameraDepth) {
  GameObject& follower = world.createObject("Follower");
  Rigidbody& body = follower.addComponent<Rigidbody>();
  body.setKinematic(true);
  follower.addComponent<ObjectFollowCursor>();
  for (glm::vec2 pointer : {glm::vec2(640, 360), glm::vec2(100, 650)}) {
    loop.move(pointer);
    loop.runFrames(1);
    // The camera is at z = -10, so keeping the body at z = 0 is the same as a depth of 10 in the
    // projection below.
    EXPECT_NEAR(body.position().z, 0.0f, 1e-4f);
    expectNear(camera->worldToScreenPoint(body.position()), {pointer, 10.0f}, 1e-2f, "under the pointer");
  }
  expectNear(follower.transform().position(), body.position(), 1e-6f, "object moved with its body");
}

}  // namespace
}  // namespace sh
