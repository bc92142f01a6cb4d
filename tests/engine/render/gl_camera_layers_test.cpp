// Cameras stacked in one frame through the GL backend, drawn offscreen: the frame is cleared once,
// a depth-only camera drawn over the scene shows in front of it without a depth clear, and a
// backdrop camera leaves nothing of the last frame showing, and backdrops drawn behind everything
// are covered by the rest and drawn far to near. Also: a lines mesh draws as lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/gl_api.h"
#include "engine/platform/offscreen_gl.h"
#include "engine/render/backends/gl_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "tests/support/gl_world_fixture.h"

namespace sh {
namespace {

class GlCameraLayersTest : public test::GlWorldTest {
 protected:
  Camera& camera(const char* name, float depth, CameraClear clear, int layer) {
    Camera& c = world.createObject(name).addComponent<Camera>();
    c.depth = depth;
    c.clearFlags = clear;
    c.backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    c.cullingMask = 1u << layer;
    return c;
  }
  // An unlit-looking block: bright enough that its colour reads whatever the light does.
  void block(const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 colour, int layer) {
    GameObject& o = world.createObject(name);
    o.layer = layer;
    o.transform().setPosition(at);
    o.transform().localScale = size;
    auto m = std::make_shared<Material>(name);
    m->setColor(colour);
    o.addComponent<MeshRenderer>(Mesh::box(), m).castShadows = false;
  }
  // A box round the eye, seen from inside, as a sky dome is.
  MeshRenderer& dome(glm::vec4 colour) {
    auto mesh = Mesh::box();
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3)
      std::swap(mesh->triangles[i + 1], mesh->triangles[i + 2]);
    mesh->normals.clear();
    mesh->markChanged();
    GameObject& o = world.createObject("Dome");
    o.transform().localScale = glm::vec3(100.0f);
    auto m = std::make_shared<Material>("Dome");
    m->setColor(colour);
    MeshRenderer& r = o.addComponent<MeshRenderer>(mesh, m);
    r.castShadows = false;
    return r;
  }
  // The pixel at (x, y) after a frame; the centre by default.
  glm::ivec3 centre(int x = kSize / 2, int y = kSize / 2) {
    loop.runFrames(1);
    Texture frame;
    EXPECT_TRUE(backend->readPixels(frame));
    const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * kSize + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Last frame's picture, for what must not show through.
  static void paintLeftovers() {
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};

TEST_F(GlCameraLayersTest, DepthOnlyCamerasDrawInFrontOfWhatIsThere) {
  camera("Scene", 0.0f, CameraClear::SolidColor, 0);
  camera("Marks", 1.0f, CameraClear::DepthOnly, 1);
  // The scene's wall stands nearer the eye than the mark, which must still show in front of it.
  block("Wall", {0.0f, 0.0f, 3.0f}, {20.0f, 20.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 0);
  block("Mark", {0.0f, 0.0f, 8.0f}, {3.0f, 3.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, 1);
  glm::ivec3 c = centre();
  EXPECT_GT(c.g, 2 * c.r) << c.r << " " << c.g << " " << c.b;

  // A second one over the first, and within each, nearer things still hide farther ones.
  camera("More marks", 2.0f, CameraClear::DepthOnly, 2);
  block("Far mark", {0.0f, 0.0f, 12.0f}, {2.0f, 2.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 2);
  block("Near mark", {0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, 2);
  c = centre();
  EXPECT_GT(c.b, 2 * c.g) << c.r << " " << c.g << " " << c.b;
  EXPECT_GT(c.b, 2 * c.r) << c.r << " " << c.g << " " << c.b;
}

TEST_F(GlCameraLayersTest, AFrameWithoutASolidCameraStillStartsBlack) {
  camera("Marks", 0.0f, CameraClear::DepthOnly, 1);
  block("Mark", {5.0f, 0.0f, 8.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, 1);
  // Last frame's picture must not show through where nothing is drawn.
  paintLeftovers();
  EXPECT_EQ(centre(), glm::ivec3(0));
}

TEST_F(GlCameraLayersTest, ABackdropCameraShowsItsDomeOrElseItsBackground) {
  camera("Scene", 0.0f, CameraClear::Backdrop, 0);
  block("Wall", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 0);
  // No dome: cleared to the background as a solid-colour camera is.
  paintLeftovers();
  EXPECT_EQ(centre(2, 2), glm::ivec3(0, 0, 255));

  dome({0.0f, 1.0f, 0.0f, 1.0f});
  paintLeftovers();
  EXPECT_EQ(centre(2, 2), glm::ivec3(0, 255, 0));
  const glm::ivec3 wall = centre();
  EXPECT_GT(wall.r, 2 * wall.g) << wall.r << " " << wall.g << " " << wall.b;
}

// Drawn with no depth test, a backdrop must go first: drawn after the wall, it would paint over it.
TEST_F(GlCameraLayersTest, BackdropsGoFirstFarToNearAndAllElseCoversThem) {
  camera("Scene", 0.0f, CameraClear::Backdrop, 0);
  // The ground is made before the dome: drawn in that order, the dome around the eye would cover it.
  block("Ground", {0.0f, 0.0f, 20.0f}, {20.0f, 20.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 1.0f}, 0);
  world.find("Ground")->getComponent<MeshRenderer>()->behindEverything = true;
  dome({0.0f, 1.0f, 0.0f, 1.0f}).behindEverything = true;
  block("Wall", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 0);
  block("Nearer", {0.0f, 0.0f, 4.0f}, {0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0);
  paintLeftovers();
  EXPECT_EQ(centre(2, 2), glm::ivec3(0, 255, 0));
  const glm::ivec3 ground = centre(kSize / 2 + 20, kSize / 2);
  EXPECT_GT(ground.r, 2 * ground.g) << ground.r << " " << ground.g << " " << ground.b;
  EXPECT_GT(ground.b, 2 * ground.g) << ground.r << " " << ground.g << " " << ground.b;
  // The wall is drawn over the backdrops, and still hides what is behind it: the nearer block
  // hides the wall.
  const glm::ivec3 wall = centre(kSize / 2 + 9, kSize / 2);
  EXPECT_GT(wall.r, 2 * wall.g) << wall.r << " " << wall.g << " " << wall.b;
  EXPECT_GT(wall.r, 2 * wall.b) << wall.r << " " << wall.g << " " << wall.b;
  const glm::ivec3 nearer = centre();
  EXPECT_GT(nearer.b, 100) << nearer.r << " " << nearer.g << " " << nearer.b;
  EXPECT_GT(nearer.g, 100) << nearer.r << " " << nearer.g << " " << nearer.b;
}

TEST_F(GlCameraLayersTest, ALinesMeshDrawsThinLinesNotTriangles) {
  camera("Scene", 0.0f, CameraClear::SolidColor, 0);
  // Two lines crossing in the middle of the view; as triangles the same indices would fill a patch.
  auto mesh = std::make_shared<Mesh>();
  mesh->topology = Mesh::Topology::Lines;
  mesh->vertices = {{-5.0f, 0.05f, 8.0f}, {5.0f, 0.05f, 8.0f}, {0.05f, -5.0f, 8.0f}, {0.05f, 5.0f, 8.0f}};
  mesh->triangles = {0, 1, 2, 3};
  mesh->recalculateBounds();
  auto m = std::make_shared<Material>("Cord");
  m->setColor({1.0f, 1.0f, 0.0f, 1.0f});
  world.createObject("Cords").addComponent<MeshRenderer>(mesh, m).castShadows = false;
  loop.runFrames(1);
  Texture frame;
  ASSERT_TRUE(backend->readPixels(frame));
  auto at = [&](int x, int y) {
    const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * kSize + x) * 4];
    return glm::ivec3(p[0], p[1], p[2]);
  };
  int onLine = 0;
  for (int y = kSize / 2 - 2; y <= kSize / 2 + 2; ++y) onLine += at(10, y).r > 128 ? 1 : 0;
  EXPECT_GE(onLine, 1) << "the line across shows";
  EXPECT_LE(onLine, 2) << "and is about a pixel wide";
  EXPECT_EQ(at(10, 10), glm::ivec3(0, 0, 255)) << "off the lines: the background";
  EXPECT_EQ(at(54, 54), glm::ivec3(0, 0, 255));
}

}  // namespace
}  // namespace sh
