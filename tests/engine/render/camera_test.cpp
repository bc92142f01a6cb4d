/*
 * Pins down how a camera turns world points into screen pixels and back, and which camera counts
 * as the main one. Screen points have their origin at the bottom left with y upwards, and z holds
 * the depth along the camera's forward axis. The matrices and the screen rays are checked against
 * the same conversion, so the ways of projecting a point cannot drift apart. Tests that set no
 * screen size rely on the fixture's 1280 by 720.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "tests/support/vec_expect.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

using test::expectNear;

class CameraTest : public test::WorldTest {
 protected:
  // The object keeps its default pose, which the hand-computed points rely on: eye at the origin,
  // looking along +z.
  Camera& makeCamera(const char* name = "Camera") { return world.createObject(name).addComponent<Camera>(); }
};

TEST_F(CameraTest, WorldToScreenMatchesHandComputedPoints) {
  // Half of the 60 degree vertical view. At depth d the view is d * t30 high from centre to edge,
  // so one unit covers 360 / t30 / d pixels on a 720 pixel high screen: about 156 at depth 4,
  // which puts {1, 0, 4} near x = 796.
  const float t30 = std::tan(glm::radians(30.0f));
  struct Case {
    const char* what;
    int width, height;
    float fov;
    glm::vec3 point;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {"straight ahead is the centre", 1280, 720, 60, {0, 0, 5}, {640, 360, 5}},
      {"+x lands right of centre", 1280, 720, 60, {1, 0, 4}, {640 + 360 / t30 / 4, 360, 4}},
      {"+y lands above centre", 1280, 720, 60, {0, 1, 4}, {640, 360 + 360 / t30 / 4, 4}},
      {"half the vertical fov is the top edge", 1280, 720, 60, {0, 5 * t30, 5}, {640, 720, 5}},
      {"the same angle sideways is on screen in landscape", 1280, 720, 60, {5 * t30, 0, 5}, {1000, 360, 5}},
      {"portrait keeps the vertical fov: top edge", 720, 1280, 60, {0, 5 * t30, 5}, {360, 1280, 5}},
      {"portrait: that angle sideways is off screen", 720, 1280, 60, {5 * t30, 0, 5}, {1000, 640, 5}},
      {"a narrower fov magnifies",
       1280,
       720,
       30,
       {1, 0, 4},
       {640 + 360 / std::tan(glm::radians(15.0f)) / 4, 360, 4}},
  };
  Camera& cam = makeCamera();
  for (const Case& c : cases) {
    // No frame runs between the cases, so the conversion has to use the screen size and field of
    // view as they are at the call.
    loop.setScreen(c.width, c.height);
    cam.fieldOfView = c.fov;
    expectNear(cam.worldToScreenPoint(c.point), c.expected, 1e-2f, c.what);
  }
}

TEST_F(CameraTest, PlacedCameraSeesInItsOwnFrame) {
  Camera& cam = makeCamera();
  cam.transform().setPosition({0, 1.5f, -10});
  cam.transform().lookAt({0, 1.5f, 0});
  glm::vec3 p = cam.worldToScreenPoint({0, 1.5f, 0});
  expectNear(p, {640, 360, 10}, 1e-3f, "looked-at point");
  // Turned to face -z, world +x is now on the left.
  cam.transform().setEulerAngles({0, 180, 0});
  // The eye stays at z = -10, so after the half turn a point at z = -20 lies 10 units ahead.
  p = cam.worldToScreenPoint({1, 1.5f, -20});
  EXPECT_LT(p.x, 640.0f);
  EXPECT_NEAR(p.z, 10.0f, 1e-4f);
  // Behind the camera: negative depth.
  EXPECT_LT(cam.worldToScreenPoint({0, 1.5f, 0}).z, 0.0f);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
  GameObject& rig = world.createObject("rig");
  rig.transform().setPosition({2, 3, -4});
  rig.transform().setEulerAngles({10, -25, 5});
  rig.transform().localScale = {2, 2, 2};  // the camera ignores scale
  GameObject& camObj = world.createObject("cam", &rig);
  camObj.transform().localPosition = {0.5f, 0, 1};
  camObj.transform().setLocalEulerAngles({-15, 40, 0});
  Camera& cam = camObj.addComponent<Camera>();
  for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
    loop.setScreen(screen.x, screen.y);
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(3, 1, 8), glm::vec3(-6, 2, 20), glm::vec3(10, -3, 2)}) {
      // The depth in s.z is what makes the way back possible; x and y alone would only give a ray.
      glm::vec3 s = cam.worldToScreenPoint(p);
      expectNear(cam.screenToWorldPoint(s), p, 1e-3f, "round trip");
    }
  }
}

TEST_F(CameraTest, MatricesAgreeWithScreenConversion) {
  Camera& cam = makeCamera();
  cam.transform().setPosition({1, 2, -6});
  cam.transform().lookAt({0, 1, 3});
  cam.fieldOfView = 45;
  const glm::mat4 vp = cam.projectionMatrix() * cam.viewMatrix();
  for (glm::vec3 p : {glm::vec3(0, 1, 3), glm::vec3(2, 0, 5), glm::vec3(-3, 4, 20)}) {
    glm::vec4 clip = vp * glm::vec4(p, 1.0f);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    glm::vec3 s = cam.worldToScreenPoint(p);
    // Dividing by w gives -1 to 1 across the view; halving and adding 0.5 gives 0 to 1, which is
    // then scaled to pixels.
    EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 1280, s.x, 1e-2f);
    EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 720, s.y, 1e-2f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
  }
  // The clip planes map to the ends of the depth range.
  glm::vec4 nearClip = cam.projectionMatrix() * glm::vec4(0, 0, cam.nearClipPlane, 1);
  glm::vec4 farClip = cam.projectionMatrix() * glm::vec4(0, 0, cam.farClipPlane, 1);
  // Both points went in with positive z, so view space here looks along +z, not along -z as is
  // usual in OpenGL.
  EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-4f);
  EXPECT_NEAR(farClip.z / farClip.w, 1.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenRays) {
  Camera& cam = makeCamera();
  cam.transform().setPosition({0, 1, -5});
  cam.transform().setEulerAngles({20, 30, 0});
  Ray centre = cam.screenPointToRay({640, 360});
  expectNear(centre.direction, cam.transform().forward(), 1e-5f, "centre ray direction");
  // The ray starts on the near plane, 0.3 in front of the eye, and not at the eye itself.
  expectNear(centre.origin, cam.transform().position() + cam.transform().forward() * 0.3f, 1e-5f,
             "near plane");
  // Any ray passes through the points that show at its pixel.
  const glm::vec2 tap{1000, 150};
  Ray r = cam.screenPointToRay(tap);
  EXPECT_NEAR(glm::length(r.direction), 1.0f, 1e-5f);
  // A single distance would check only one point; three show that origin and direction both belong
  // to the pixel.
  for (float d : {1.0f, 7.0f, 40.0f}) {
    glm::vec3 s = cam.worldToScreenPoint(r.getPoint(d));
    EXPECT_NEAR(s.x, tap.x, 1e-2f);
    EXPECT_NEAR(s.y, tap.y, 1e-2f);
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  // The cameras made before the real one each fail one condition: no tag, an inactive object, a
  // disabled component.
  makeCamera("untagged");
  GameObject& off = world.createObject("inactive");
  off.tag = "MainCamera";
  off.addComponent<Camera>();
  off.setActive(false);
  GameObject& disabled = world.createObject("disabled");
  disabled.tag = "MainCamera";
  disabled.addComponent<Camera>().setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& main = world.createObject("main");
  main.tag = "MainCamera";
  Camera& mainCam = main.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &mainCam);
  EXPECT_EQ(Camera::allCameras().size(), 2u);  // the untagged one and the main one
  // No frame runs after this, so main() must stop returning the camera at once.
  world.destroy(main);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace sh
