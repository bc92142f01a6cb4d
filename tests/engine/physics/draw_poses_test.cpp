/*
 * Compares the drawn pose of a body with its simulated one when frames and fixed steps do not line
 * up. A test advances the world, has the physics system swap in poses for drawing, reads them and
 * puts the real ones back. The two calls belong together, and the real pose must return exactly,
 * or drawing would alter the simulation.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace sh {
namespace {

// What the render system does around its drawing in each frame, returning where `body` is drawn.
class DrawPosesTest : public test::PhysicsTest {
 protected:
  glm::vec3 drawnThisFrame(Rigidbody& body) {
    const glm::vec3 real = body.transform().position();
    // The time since the last step over the step length is the share of the way to draw: at half a
    // step, a ball at 6 m/s appears 0.06 m behind its real place.
    physics.poseForDrawing(world.time().sinceFixedStep / Time::kFixedDeltaTime);
    const glm::vec3 drawn = body.transform().position();
    physics.restoreAfterDrawing();
    EXPECT_EQ(body.transform().position(), real) << "the real pose must come back exactly";
    return drawn;
  }
  Rigidbody& flyingBall(const glm::vec3& at) {
    Rigidbody& ball = makeBall(at);
    ball.setUseGravity(false);
    ball.setVelocity({6.0f, 0.0f, 0.0f});
    return ball;
  }
};

TEST_F(DrawPosesTest, ABodySteppedAtFiftyHertzIsDrawnAdvancingEveryFrameAtSixty) {
  Rigidbody& ball = flyingBall({0, 1, 0});
  steps(2);
  int stoodStill = 0;
  glm::vec3 lastReal = ball.transform().position(), lastDrawn = drawnThisFrame(ball);
  for (int frame = 0; frame < 60; ++frame) {
    loop.runFrames(1);
    const glm::vec3 real = ball.transform().position();
    const glm::vec3 drawn = drawnThisFrame(ball);
    // Sixty frames at 60 Hz last one second and hold 50 steps, so about ten frames pass without
    // one.
    if (real == lastReal) ++stoodStill;
    // Even steps of 6 m/s over a sixtieth, never ahead of the simulation.
    EXPECT_NEAR(drawn.x - lastDrawn.x, 0.1f, 1e-3f) << "frame " << frame;
    EXPECT_LE(drawn.x, real.x + 1e-5f);
    EXPECT_GE(drawn.x, real.x - 6.0f * Time::kFixedDeltaTime - 1e-5f);
    lastReal = real;
    lastDrawn = drawn;
  }
  EXPECT_NEAR(stoodStill, 10, 1) << "the simulation itself still stands still one frame in six";
}

TEST_F(DrawPosesTest, BodiesPlacedByCodeKinematicOrGoneAreDrawnWhereTheyAre) {
  Rigidbody& moved = flyingBall({0, 1, 0});
  Rigidbody& glove = makeBall({0, 2, 0}, 0.1f, 1.0f, "Glove");
  glove.setKinematic(true);
  Rigidbody& made = flyingBall({0, 3, 0});
  Rigidbody& doomed = flyingBall({0, 4, 0});
  steps(2);
  world.frame(Time::kFixedDeltaTime / 2);  // halfway to the next step
  made.setKinematic(true);
  // Blending from the old place would draw this ball somewhere on the way to x = 5.
  moved.transform().setPosition({5, 1, 0});
  glove.transform().setPosition({1, 2, 0});
  world.destroy(doomed.gameObject());
  // The object has to be really gone before drawing, so that posing runs after a body has left.
  world.flushPending();
  EXPECT_EQ(drawnThisFrame(moved), glm::vec3(5, 1, 0));
  EXPECT_EQ(drawnThisFrame(glove), glm::vec3(1, 2, 0));
  EXPECT_EQ(drawnThisFrame(made), made.transform().position());
}

}  // namespace
}  // namespace sh
