/*
 * Checks how a body turns forces, drag, gravity and direct moves into motion, with expected values
 * worked out for steps of 0.02 s. Velocities that are set or kicked at once are read back before
 * any step; forces, drag and gravity need a step to show. Kinematic bodies are moved by code and
 * take no force, while a dynamic one keeps its velocity when code moves its transform.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace sh {
namespace {

using test::PhysicsTest;

TEST_F(PhysicsTest, DroppedBallFallsAtGravityAndTimeScaleZeroFreezesIt) {
  Rigidbody& ball = makeBall({0, 50, 0});
  loop.simulate(1.0);
  // The time actually simulated is used instead of 1.0, since whole steps need not fill the second
  // exactly.
  const float t = static_cast<float>(world.time().fixedTime);
  ASSERT_GT(t, 0.9f);
  EXPECT_NEAR(ball.velocity().y, -9.81f * t, 1e-3f);
  // Integrating in steps can differ from the exact curve by about one step in the whole time, 0.02
  // / 1.0 = 2 %, so 3 % of the drop is allowed.
  EXPECT_NEAR(ball.transform().position().y, 50.0f - 0.5f * 9.81f * t * t, 0.03f * 0.5f * 9.81f * t * t);
  EXPECT_EQ(ball.velocity().x, 0.0f);

  const glm::vec3 frozenAt = ball.transform().position();
  const glm::vec3 frozenVelocity = ball.velocity();
  world.time().timeScale = 0.0f;
  loop.simulate(2.0);
  EXPECT_EQ(ball.transform().position(), frozenAt);
  EXPECT_EQ(ball.velocity(), frozenVelocity);

  world.time().timeScale = 1.0f;
  loop.simulate(0.1);
  EXPECT_LT(ball.transform().position().y, frozenAt.y);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirOwnRules) {
  struct Case {
    ForceMode mode;
    glm::vec3 input;
    float expectedDvz;  // mass 2, one step of 0.02 s
    bool atOnce;
  };
  const Case cases[] = {
      {ForceMode::Impulse, {0, 0, 4}, 2.0f, true},          // J / m
      {ForceMode::VelocityChange, {0, 0, 4}, 4.0f, true},   // mass ignored
      {ForceMode::Force, {0, 0, 100}, 1.0f, false},         // F / m * dt
      {ForceMode::Acceleration, {0, 0, 100}, 2.0f, false},  // a * dt
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody& body = makeBall({x += 10.0f, 0, 0}, 0.5f, 2.0f);
    body.setUseGravity(false);
    body.setVelocity({0, 0, 1});
    body.addForce(c.input, c.mode);
    // Impulse and VelocityChange show before any step, as 1 + 2 and 1 + 4; Force and Acceleration
    // still read 1 here.
    EXPECT_NEAR(body.velocity().z, c.atOnce ? 1.0f + c.expectedDvz : 1.0f, 1e-5f);
    steps(1);
    EXPECT_NEAR(body.velocity().z, 1.0f + c.expectedDvz, 1e-4f);
    steps(1);  // a force lasts one step only
    EXPECT_NEAR(body.velocity().z, 1.0f + c.expectedDvz, 1e-4f);
    EXPECT_EQ(body.angularVelocity(), glm::vec3(0.0f));
    world.destroy(body.gameObject());
  }
}

TEST_F(PhysicsTest, ImpulseOffCentreSpinsTheBodyUnlessRotationIsFrozen) {
  // Solid sphere: I = 2/5 m r² = 0.1; r × J = (0, 0.5, 0) × (0, 0, 1) = (0.5, 0, 0).
  Rigidbody& free = makeBall({0, 0, 0}, 0.5f, 1.0f, "free");
  Rigidbody& frozen = makeBall({5, 0, 0}, 0.5f, 1.0f, "frozen");
  frozen.setFreezeRotation(true);
  for (Rigidbody* b : {&free, &frozen}) {
    b->setUseGravity(false);
    b->addForceAtPosition({0, 0, 1}, b->worldCenterOfMass() + glm::vec3(0, 0.5f, 0), ForceMode::Impulse);
    EXPECT_NEAR(b->velocity().z, 1.0f, 1e-5f);
  }
  // The angular impulse of 0.5 over I = 0.1 gives 5 rad/s.
  EXPECT_NEAR(free.angularVelocity().x, 5.0f, 1e-3f);
  EXPECT_NEAR(free.angularVelocity().y, 0.0f, 1e-5f);
  EXPECT_EQ(frozen.angularVelocity(), glm::vec3(0.0f));
  const glm::quat before = free.transform().rotation();
  steps(5);
  // Five steps turn the ball by 5 * 0.1 = 0.5 rad, a dot product of cos 0.25 = 0.97; abs is needed
  // because q and -q are the same rotation.
  EXPECT_LT(std::abs(glm::dot(before, free.transform().rotation())), 0.999f);
  EXPECT_EQ(frozen.transform().rotation(), glm::quat(1, 0, 0, 0));

  // The centre of mass follows the colliders, so the same push at the object's origin spins too.
  GameObject& keeper = world.createObject("Keeper");
  keeper.addComponent<BoxCollider>().center = {0, 1, 0};
  Rigidbody& body = keeper.addComponent<Rigidbody>();
  body.setUseGravity(false);
  EXPECT_NEAR(body.worldCenterOfMass().y, 1.0f, 1e-5f);
  // The origin lies 1 below the centre of mass: (0, -1, 0) × (1, 0, 0) = (0, 0, 1), so the spin is
  // about positive z.
  body.addForceAtPosition({1, 0, 0}, keeper.transform().position(), ForceMode::Impulse);
  EXPECT_GT(body.angularVelocity().z, 0.1f);  // the feet go first
}

TEST_F(PhysicsTest, DragSlowsEachStepByOneOverOnePlusDragTimesDt) {
  Rigidbody& body = makeBall({0, 0, 0});
  body.setUseGravity(false);
  body.drag = 2.0f;
  body.setVelocity({0, 0, 10});
  steps(3);
  // Each step divides the speed by 1.04: 10 becomes 9.62, 9.25 and then 8.89.
  EXPECT_NEAR(body.velocity().z, 10.0f / std::pow(1.0f + 2.0f * 0.02f, 3.0f), 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresForcesAndComesBackFromKinematicAtRest) {
  Rigidbody& ball = makeBall({0, 5, 0});
  ball.setVelocity({0, 0, 20});
  ball.setKinematic(true);
  ball.addForce({0, 100, 0}, ForceMode::Impulse);
  steps(10);
  EXPECT_EQ(ball.transform().position(), glm::vec3(0, 5, 0));

  // Held by code while kinematic, then let go: it drops from where it is held, from rest.
  ball.transform().setPosition({1, 3, 0});
  steps(2);
  ball.setKinematic(false);
  // The 20 m/s set before going kinematic must not come back, nor the ignored impulse, which would
  // throw the ball up at over 200 m/s.
  EXPECT_EQ(ball.velocity(), glm::vec3(0.0f));
  ball.addForce({0, 0, -0.3f}, ForceMode::Impulse);
  steps(10);
  const glm::vec3 p = ball.transform().position();
  EXPECT_NEAR(p.x, 1.0f, 1e-4f);
  EXPECT_LT(p.y, 3.0f);
  EXPECT_NEAR(ball.velocity().z, -0.3f / 0.43f, 1e-3f);
}

TEST_F(PhysicsTest, TransformMovedByCodeTeleportsADynamicBodyAndKeepsItsVelocity) {
  Rigidbody& ball = makeBall({0, 0, 0});
  ball.setUseGravity(false);
  ball.setVelocity({1, 0, 0});
  steps(5);
  ball.transform().setPosition({0, 10, 3});
  steps(1);
  // One step from the new x = 0 at 1 m/s gives 0.02, so the step starts from where the code put
  // the ball.
  EXPECT_NEAR(ball.transform().position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().y, 10.0f, 1e-5f);
  EXPECT_NEAR(ball.velocity().x, 1.0f, 1e-5f);

  ball.setPosition({7, 7, 7});
  EXPECT_EQ(ball.transform().position(), glm::vec3(7, 7, 7));
  EXPECT_EQ(ball.position(), glm::vec3(7, 7, 7));
}

TEST_F(PhysicsTest, KinematicMovePositionPushesADynamicBody) {
  Rigidbody& ball = makeBall({0, 0.5f, 0}, 0.5f, 1.0f);
  ball.setUseGravity(false);
  GameObject& paddle = world.createObject("Paddle");
  paddle.transform().localPosition = {-2, 0.5f, 0};
  paddle.addComponent<BoxCollider>().size = {0.5f, 2, 2};
  Rigidbody& pusher = paddle.addComponent<Rigidbody>();
  pusher.setKinematic(true);
  for (int i = 1; i <= 30; ++i) {
    // One target a step, 0.1 m apart, moves the paddle at 5 m/s; its face meets the ball once its
    // centre reaches x = -0.75.
    pusher.movePosition({-2.0f + 0.1f * static_cast<float>(i), 0.5f, 0});
    steps(1);
  }
  EXPECT_NEAR(paddle.transform().position().x, 1.0f, 1e-4f);
  EXPECT_GT(ball.velocity().x, 1.0f);
  EXPECT_GT(ball.transform().position().x, 1.0f);
}

}  // namespace
}  // namespace sh
