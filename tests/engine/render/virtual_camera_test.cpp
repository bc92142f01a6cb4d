/*
 * Places a camera, the VirtualCamera rig that drives it and a target off to one side, then runs
 * frames and measures how far the view axis still is from the target. The constructor leaves
 * rig->lookAt unset, so a test that wants tracking must assign the target before running frames.
 * Results are read from the camera's own transform, not from the rig.
 */
#include "engine/render/virtual_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

class VirtualCameraTest : public test::WorldTest {
 protected:
  VirtualCameraTest() {
    GameObject& camObj = world.createObject("Main Camera");
    camera = &camObj.addComponent<Camera>();
    camObj.transform().setPosition({0, 2, 30});
    // The view axis starts as (0, -1, 20) while the target lies along (10, 4, 10), so tracking
    // begins about 48 degrees off axis.
    camObj.transform().lookAt({0, 1, 50});
    rig = &world.createObject("Rig").addComponent<VirtualCamera>();
    rig->camera = camera;
    target = &world.createObject("Target");
    target->transform().setPosition({10, 6, 40});
  }

  // Degrees between the camera's view axis and the direction to the target.
  float offAxis() const {
    glm::vec3 want = glm::normalize(target->transform().position() - camera->transform().position());
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(camera->transform().forward(), want), -1.0f, 1.0f)));
  }

  Camera* camera = nullptr;
  VirtualCamera* rig = nullptr;
  GameObject* target = nullptr;
};

TEST_F(VirtualCameraTest, WithoutATargetTheCameraKeepsItsPose) {
  const glm::quat before = camera->transform().rotation();
  loop.simulate(1.0);
  const glm::quat after = camera->transform().rotation();
  EXPECT_NEAR(glm::dot(before, after), 1.0f, 1e-6f);
}

TEST_F(VirtualCameraTest, EasesOntoTheTargetAtTheDampingRate) {
  rig->lookAt = target;
  rig->damping = 3.0f;
  const float start = offAxis();
  ASSERT_GT(start, 20.0f);
  loop.runFrames(1);  // start() and the first frame
  float previous = offAxis();
  EXPECT_LT(previous, start);
  // Each frame removes the same share of what is left: exp(-damping * dt) remains.
  loop.runFrames(1);
  // About 0.951, so nearly 5 percent of the remaining angle goes in each frame at 60 frames a
  // second.
  const float remain = std::exp(-3.0f / 60.0f);
  EXPECT_NEAR(offAxis() / previous, remain, 0.01f);
  loop.simulate(3.0);
  EXPECT_LT(offAxis(), 0.1f);
  EXPECT_NEAR(camera->transform().position().z, 30.0f, 1e-5f);  // it turns, it does not move
}

TEST_F(VirtualCameraTest, StandsStillWhilePausedAndWhenTheTargetIsGone) {
  rig->lookAt = target;
  world.time().timeScale = 0.0f;
  const float start = offAxis();
  loop.simulate(0.5);
  EXPECT_NEAR(offAxis(), start, 1e-3f);

  world.time().timeScale = 1.0f;
  loop.runFrames(5);
  world.destroy(*target);
  world.flushPending();
  // Sampled only after the target is destroyed, so a turn in the ten frames that follow would
  // show.
  const glm::quat held = camera->transform().rotation();
  loop.runFrames(10);
  EXPECT_NEAR(glm::dot(held, camera->transform().rotation()), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace sh
