// A large receiver takes the shadow tap only on its patches where a caster's shadow can fall: the
// patches of a mesh, the choice per patch, and the picture through the GL backend, which must be
// the one the whole receiver drawn with the tap gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/offscreen_gl.h"
#include "engine/render/backends/gl_mesh_chunks.h"
#include "engine/render/backends/gl_render_backend.h"
#include "engine/render/backends/gl_shadow_receivers.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "tests/support/gl_world_fixture.h"

namespace sh {
namespace {

TEST(MeshChunks, APlaneIsCutIntoASnakeOfPatchesHoldingEveryTriangleOnce) {
  auto plane = Mesh::plane(40.0f, 60.0f, 24);  // 1,152 triangles
  std::vector<uint32_t> sorted;
  const std::vector<MeshChunk> chunks = chunkTriangles(*plane, sorted);
  ASSERT_EQ(chunks.size(), 576u);

  // The patches cover the buffer in order, and it holds the same triangles.
  int next = 0;
  for (const MeshChunk& c : chunks) {
    EXPECT_EQ(c.indexStart, next);
    next += c.indexCount;
  }
  EXPECT_EQ(next, static_cast<int>(plane->triangles.size()));
  auto triangles = [](const std::vector<uint32_t>& idx) {
    std::vector<std::array<uint32_t, 3>> t;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) t.push_back({idx[i], idx[i + 1], idx[i + 2]});
    std::sort(t.begin(), t.end());
    return t;
  };
  EXPECT_EQ(triangles(sorted), triangles(plane->triangles));

  for (size_t k = 0; k < chunks.size(); ++k) {
    const MeshChunk& c = chunks[k];
    Bounds near = c.bounds;
    near.expand(1e-4f);
    for (int i = c.indexStart; i < c.indexStart + c.indexCount; ++i)
      EXPECT_TRUE(near.contains(plane->vertices[sorted[static_cast<size_t>(i)]])) << k;
    // Each patch is a grid neighbour of the one before it, so a patch of the map's ground is few runs.
    if (k > 0) {
      const glm::vec3 step = glm::abs(c.bounds.center - chunks[k - 1].bounds.center);
      EXPECT_TRUE((step.x < 0.1f && step.z < 3.0f) || (step.z < 0.1f && step.x < 2.0f)) << k;
    }
  }

  // Small meshes and meshes of several slots stay whole.
  EXPECT_TRUE(chunkTriangles(*Mesh::plane(10.0f, 10.0f, 10), sorted).empty());
  Mesh slots = *plane;
  slots.subMeshes = {{0, 1728}, {1728, 1728}};
  EXPECT_TRUE(chunkTriangles(slots, sorted).empty());
}

// Twelve patches in a row along x, 1 m each, read through a map that looks straight down on a
// 32 m square around the origin (or on one turned by `turn` degrees), and a screen that shows x
// from `left` to `right`.
class ShadowReceiversSplit : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 12; ++i)
      chunks.push_back({i * 6, 6, Bounds{{static_cast<float>(i) + 0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}}});
  }
  // One letter per patch: S shadowed, L lit.
  std::string split(const std::vector<Bounds>& casters, float turn = 0.0f, float left = 0.0f,
                    float right = 12.0f, const glm::mat4& model = glm::mat4(1.0f)) {
    // World x and z to [0, 1]; the depth plays no part.
    const glm::mat4 lookup = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                             glm::scale(glm::mat4(1.0f), glm::vec3(1.0f / 32.0f)) *
                             glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 1, 0, 0),
                                       glm::vec4(0, 0, 0, 1)) *
                             glm::rotate(glm::mat4(1.0f), glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f));
    // x from left to right across the screen, z from 0 to 1 up it.
    const glm::mat4 screen(glm::vec4(2.0f / (right - left), 0, 0, 0), glm::vec4(0, 0, 1, 0),
                           glm::vec4(0, 2, 0, 0), glm::vec4(-(right + left) / (right - left), -1, 0, 1));
    receivers.begin(lookup);
    for (const Bounds& b : casters) receivers.addCaster(b);
    std::string out;
    int next = 0;
    for (const auto& part : receivers.split(chunks, model, screen)) {
      EXPECT_EQ(part.indexStart, next);
      next = part.indexStart + part.indexCount;
      out += std::string(static_cast<size_t>(part.indexCount / 6), part.shadowed ? 'S' : 'L');
    }
    EXPECT_EQ(next, 72);
    return out;
  }
  // A thin post standing at x.
  static Bounds post(float x) { return {{x, 1.0f, 0.5f}, {0.05f, 0.5f, 0.05f}}; }

  std::vector<MeshChunk> chunks;
  GlShadowReceivers receivers;
};

TEST_F(ShadowReceiversSplit, PatchesUnderACasterTakeTheTapAndTheRestDoNot) {
  struct Case {
    std::vector<float> posts;
    const char* parts;
  } cases[] = {
      {{}, "LLLLLLLLLLLL"},
      {{4.5f}, "LLLLSLLLLLLL"},
      // On a border, with the filter's pad, both neighbours.
      {{4.0f}, "LLLSSLLLLLLL"},
      {{0.5f, 6.5f, 11.5f}, "SLLLLLSLLLLS"},
      // Off the map: nothing it holds.
      {{40.0f}, "LLLLLLLLLLLL"},
  };
  for (const Case& c : cases) {
    std::vector<Bounds> posts;
    for (float x : c.posts) posts.push_back(post(x));
    EXPECT_EQ(split(posts), c.parts) << c.parts;
  }
  // Twelve parts are too many draws: the lit gap out of view, then the smallest in view, take the
  // tap (the screen starts at x = 3.25).
  std::vector<Bounds> many;
  for (float x : {0.5f, 2.5f, 4.5f, 6.5f, 8.5f, 10.5f}) many.push_back(post(x));
  EXPECT_EQ(split(many, 0.0f, 3.25f, 12.0f), "SSSSSLSLSLSL");
  // The patches are where the model puts them.
  EXPECT_EQ(
      split({post(4.5f)}, 0.0f, 0.0f, 12.0f, glm::translate(glm::mat4(1.0f), glm::vec3(-3.0f, 0.0f, 0.0f))),
      "LLLLLLLSLLLL");
  // Lit parts out of view take the tap rather than a draw of their own; seen ones stay lit.
  EXPECT_EQ(split({post(8.5f)}, 0.0f, 0.0f, 6.0f), "LLLLLLLLSSSS");
  // A wall along z, slanting across a turned map: its rectangle there covers most of the row, its
  // shadow only the patches it stands on.
  const Bounds wall{{6.0f, 0.5f, 0.0f}, {0.05f, 0.5f, 8.0f}};
  EXPECT_EQ(split({wall}, 45.0f), "LLLLLSSLLLLL");
}

class GlShadowReceiversTest : public test::GlWorldTest {
 protected:
  Texture frame() {
    loop.runFrames(1);
    Texture t;
    EXPECT_TRUE(backend->readPixels(t));
    return t;
  }
  int brightness(const Texture& t, const glm::vec3& world) {
    const glm::vec3 s = camera->worldToScreenPoint(world);
    const int x = std::clamp(static_cast<int>(s.x), 0, kSize - 1);
    const int y = std::clamp(kSize - 1 - static_cast<int>(s.y), 0, kSize - 1);
    const uint8_t* p = &t.rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
    return p[0] + p[1] + p[2];
  }

  Camera* camera = nullptr;
};

TEST_F(GlShadowReceiversTest, ALargeReceiverIsDrawnInPartsWithTheSamePicture) {
  GameObject& eye = world.createObject("Eye");
  eye.transform().setPosition({0.0f, 20.0f, 0.0f});
  eye.transform().lookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  camera = &eye.addComponent<Camera>();
  camera->clearFlags = CameraClear::SolidColor;
  GameObject& sun = world.createObject("Sun");
  sun.transform().lookAt(glm::vec3(1.0f, -1.0f, 0.0f));
  sun.addComponent<Light>();

  // The ground is turned and moved, so that patches picked by their own coordinates go wrong.
  GameObject& ground = world.createObject("Ground");
  ground.transform().setPosition({2.0f, 0.0f, -1.0f});
  ground.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  auto grass = std::make_shared<Material>("Grass");
  grass->setColor({0.3f, 0.8f, 0.3f, 1.0f});
  ground.addComponent<MeshRenderer>(Mesh::plane(40.0f, 40.0f, 24), grass).castShadows = false;

  // A block over one patch: its shadow falls 2 m along +x from under it.
  GameObject& block = world.createObject("Block");
  block.transform().setPosition({5.0f, 2.0f, 3.0f});
  auto grey = std::make_shared<Material>("Grey");
  grey->setColor({0.5f, 0.5f, 0.5f, 1.0f});
  block.addComponent<MeshRenderer>(Mesh::box(), grey);

  // The first frame uploads the ground and draws it whole; the next ones draw it in parts.
  const Texture whole = frame();
  const int wholeDraws = backend->lastDrawCalls();
  frame();
  const Texture parts = frame();
  EXPECT_GE(backend->lastDrawCalls(), wholeDraws + 1);
  const glm::vec3 inShadow{7.0f, 0.0f, 3.0f}, farAway{-8.0f, 0.0f, -7.0f};
  EXPECT_LT(brightness(parts, inShadow) * 5, brightness(parts, farAway) * 4);
  ASSERT_EQ(whole.rgba.size(), parts.rgba.size());
  size_t differ = 0;
  for (size_t i = 0; i < whole.rgba.size(); ++i) differ += whole.rgba[i] != parts.rgba[i];
  EXPECT_EQ(differ, 0u);
}

}  // namespace
}  // namespace sh
