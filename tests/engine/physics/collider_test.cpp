/*
 * Checks what colliders report about their extent and how they behave with, without and after a
 * PhysicsSystem. The first test reads bounds() right after building an object, with no step in
 * between; the next two run the headless loop and read where bodies come to rest. The last two
 * make their own World instead of using the fixture, because they are about a system that is
 * absent or goes away.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/world.h"
#include "tests/engine/physics/physics_fixture.h"

namespace sh {
namespace {

using test::PhysicsTest;

TEST_F(PhysicsTest, BoundsFollowCentreScaleAndRotation) {
  struct Case {
    const char* name;
    std::function<Collider&(GameObject&)> make;
    glm::vec3 scale;
    glm::quat rotation;
    glm::vec3 min, max;
  };
  const glm::quat quarterY = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
  const Case cases[] = {
      {"box, scaled, turned a quarter about y",
       [](GameObject& o) -> Collider& {
         // Scaling gives half extents (1, 1, 2) around (0, 1, 0); the quarter turn about y swaps x
         // and z, hence x from -2 to 2 and z from -1 to 1.
         auto& b = o.addComponent<BoxCollider>();
         b.size = {1, 2, 4};
         b.center = {0, 1, 0};
         return b;
       },
       {2, 1, 1},
       quarterY,
       {-2, 0, -1},
       {2, 2, 1}},
      {"sphere takes the largest scale",
       [](GameObject& o) -> Collider& {
         o.addComponent<SphereCollider>().radius = 0.5f;
         return *o.getComponent<SphereCollider>();
       },
       {1, 3, -2},
       glm::quat(1, 0, 0, 0),
       {-1.5f, -1.5f, -1.5f},
       {1.5f, 1.5f, 1.5f}},
      {"capsule along x",
       [](GameObject& o) -> Collider& {
         auto& c = o.addComponent<CapsuleCollider>();
         c.radius = 0.5f;
         // The height includes both caps, so 3 along x gives plus and minus 1.5, and the radius
         // alone sets y and z.
         c.height = 3.0f;
         c.direction = 0;
         return c;
       },
       {1, 1, 1},
       glm::quat(1, 0, 0, 0),
       {-1.5f, -0.5f, -0.5f},
       {1.5f, 0.5f, 0.5f}},
      {"capsule shorter than its caps is a sphere",
       [](GameObject& o) -> Collider& {
         auto& c = o.addComponent<CapsuleCollider>();
         c.radius = 1.0f;
         // A height of 1 is less than twice the radius, so the radius wins and the bounds reach 1
         // on every axis.
         c.height = 1.0f;
         return c;
       },
       {1, 1, 1},
       glm::quat(1, 0, 0, 0),
       {-1, -1, -1},
       {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = world.createObject(c.name);
    o.transform().localPosition = {10, 0, 0};
    o.transform().localScale = c.scale;
    o.transform().localRotation = c.rotation;
    const Aabb b = c.make(o).bounds();
    for (int i = 0; i < 3; ++i) {
      // The table holds bounds for an object at the origin; the object stands at x = 10, so only
      // that axis is shifted.
      EXPECT_NEAR(b.min[i], c.min[i] + (i == 0 ? 10.0f : 0.0f), 1e-4f) << i;
      EXPECT_NEAR(b.max[i], c.max[i] + (i == 0 ? 10.0f : 0.0f), 1e-4f) << i;
    }
  }
}

TEST_F(PhysicsTest, ScaleAndShapeChangesReachTheSimulation) {
  BoxCollider& floor = makeFloor();
  Rigidbody& ball = makeBall({0, 1, 0}, 0.5f);
  floor.transform().localScale = {1, 2, 1};  // the top rises from 0 to 0.5
  loop.simulate(1.5);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.01f);
  ball.getComponent<SphereCollider>()->radius = 0.25f;
  loop.simulate(1.0);
  EXPECT_NEAR(ball.transform().position().y, 0.75f, 0.01f);

  GameObject& standing = world.createObject("Capsule");
  standing.transform().localPosition = {3, 2, 0};
  standing.addComponent<CapsuleCollider>().height = 2.0f;
  // Frozen rotation keeps the capsule upright, so its centre rests half its height above the
  // floor's top: 0.5 + 1 = 1.5.
  standing.addComponent<Rigidbody>().setFreezeRotation(true);
  loop.simulate(1.5);
  EXPECT_NEAR(standing.transform().position().y, 1.5f, 0.01f);
}

TEST_F(PhysicsTest, ClonedBodyJoinsTheWorldWithItsOwnState) {
  makeFloor();
  Rigidbody& ball = makeBall({0, 3, 0});
  ball.setVelocity({1, 0, 0});
  GameObject& copy = world.instantiate(ball.gameObject());
  copy.transform().localPosition = {5, 3, 0};
  Rigidbody* copied = copy.getComponent<Rigidbody>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->velocity(), glm::vec3(1, 0, 0));
  EXPECT_FLOAT_EQ(copied->mass(), 0.43f);
  loop.simulate(2.0);
  EXPECT_NEAR(copy.transform().position().y, 0.11f, 0.01f);
  EXPECT_GT(copy.transform().position().x, 5.5f);
  EXPECT_NE(copy.getComponent<Collider>()->attachedRigidbody(), &ball);
}

TEST(PhysicsWithoutSystem, ComponentsLogOnceAndStayOutOfPhysics) {
  Log::setStderr(false);
  World world;
  LogCapture log;
  GameObject& o = world.createObject("Ball");
  o.transform().localPosition = {0, 5, 0};
  o.addComponent<SphereCollider>();
  Rigidbody& body = o.addComponent<Rigidbody>();
  body.addForce({0, 0, 1}, ForceMode::Impulse);
  body.setVelocity({0, 1, 0});
  for (int i = 0; i < 10; ++i) world.frame(0.02f);
  EXPECT_EQ(o.transform().position(), glm::vec3(0, 5, 0));
  EXPECT_EQ(body.velocity(), glm::vec3(0, 1, 0));
  // A collider and a body both lack the system for ten frames, yet only one error is logged.
  EXPECT_EQ(log.errors(), 1);
  Log::setStderr(true);
}

TEST(PhysicsSystemLifetime, SystemMayGoBeforeOrAfterTheWorld) {
  {
    World world;
    auto physics = std::make_unique<PhysicsSystem>();
    world.addSystem(*physics);
    GameObject& o = world.createObject("Ball");
    o.addComponent<SphereCollider>();
    Rigidbody& body = o.addComponent<Rigidbody>();
    world.frame(0.02f);
    world.removeSystem(*physics);
    // The world still holds the body and the collider after this, so reading the velocity and
    // disabling the collider below must not reach into the destroyed system.
    physics.reset();
    EXPECT_LT(body.velocity().y, 0.0f);  // kept from the last step
    o.getComponent<SphereCollider>()->setEnabled(false);
    world.frame(0.02f);
  }
  {
    // Locals are destroyed in reverse order, so here the world goes first, while the system is
    // still registered with it.
    PhysicsSystem physics;
    World world;
    world.addSystem(physics);
    world.createObject("Box").addComponent<BoxCollider>();
    world.createObject("Ball").addComponent<Rigidbody>();
    world.frame(0.02f);
  }
}

}  // namespace
}  // namespace sh
