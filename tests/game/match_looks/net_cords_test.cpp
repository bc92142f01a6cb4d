/*
 * Checks a net of two sides through its grid displacement and through the line mesh a renderer
 * draws. Both tests build the same back and roof, run a headless loop frame by frame, then read
 * the bulge at chosen grid points. The first strikes the net directly and follows it from the
 * shared resting mesh to a moving copy and back. The second only moves a ball and leaves it to the
 * net to detect the hit.
 */
#include "game/match/net_cords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

// The back of a goal (7.6 m by 2.5 m, bulging towards +z) and its roof above it, in one net.
constexpr int kBack = 0, kRoof = 1;

// The order of the calls matters: the back is added first and so gets index 0, the roof index 1,
// matching kBack and kRoof. With 38 columns over 7.6 m, grid points lie 0.2 m apart across. The
// roof's centre at z = -1 and depth of 2 m make it span z = -2 to 0, meeting the back's top edge
// at y = 1.25.
std::shared_ptr<Mesh> makeNet(NetCords& net) {
  net.addSide({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 7.6f, 2.5f}, 38, 12);
  net.addSide({{0, 1.25f, -1.0f}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 7.6f, 2.0f}, 38, 10);
  return net.makeMesh();
}

class NetCordsTest : public test::WorldTest {};

TEST_F(NetCordsTest, BulgesWhereStruckHoldsItsEdgesAndSettles) {
  GameObject& object = world.createObject("NetCords");
  NetCords& net = object.addComponent<NetCords>();
  const std::shared_ptr<Mesh> rest = makeNet(net);
  MeshRenderer& drawn = object.addComponent<MeshRenderer>(rest);
  const auto [backStart, backEnd] = net.sideVertices(kBack);
  const auto [roofStart, roofEnd] = net.sideVertices(kRoof);
  ASSERT_EQ(rest->topology, Mesh::Topology::Lines);
  ASSERT_EQ(backStart, 0u);
  ASSERT_EQ(roofStart, backEnd);
  ASSERT_EQ(roofEnd, rest->vertices.size()) << "both sides in one mesh";
  ASSERT_EQ(rest->triangles.size() % 2, 0u);
  // Asserted before the loop below uses these indices to read vertices, so a bad index ends the
  // test instead of reading out of range.
  for (uint32_t i : rest->triangles) ASSERT_LT(i, rest->vertices.size());
  // The back's upright cords at rest: every 12 cm or so from post to post, each one straight line
  // from the bottom to the top.
  std::vector<float> across;
  for (size_t k = 0; k + 1 < rest->triangles.size(); k += 2) {
    const glm::vec3 a = rest->vertices[rest->triangles[k]], b = rest->vertices[rest->triangles[k + 1]];
    const bool upright = std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) > 1e-3f;
    if (rest->triangles[k] < backEnd && upright) {
      EXPECT_NEAR(std::abs(a.y - b.y), 2.5f, 1e-4f);
      across.push_back(a.x);
    }
  }
  // Sorting frees the spacing check from the order in which the mesh lists its cords. 64 uprights
  // leave 63 gaps over 7.6 m, about 0.1206 m each.
  std::sort(across.begin(), across.end());
  ASSERT_EQ(across.size(), 64u);
  EXPECT_NEAR(across.front(), -3.8f, 1e-4f);
  EXPECT_NEAR(across.back(), 3.8f, 1e-4f);
  for (size_t k = 1; k < across.size(); ++k) EXPECT_NEAR(across[k] - across[k - 1], 7.6f / 63.0f, 1e-3f);
  // The back rests in the plane z = 0, so a vertex's |z| is its displacement. Roof vertices must
  // stay out of the range, as they reach z = -2 at rest.
  auto largestBackBulge = [&](const Mesh& mesh) {
    float most = 0.0f;
    for (size_t i = backStart; i < backEnd; ++i) most = std::max(most, std::abs(mesh.vertices[i].z));
    return most;
  };

  net.strike(kBack, 1.9f, 0.2f, 3.0f);  // near column 29, row 6
  loop.runFrames(6);
  const float atHit = net.bulgeAt(kBack, 29, 6), farAway = net.bulgeAt(kBack, 5, 2);
  EXPECT_GT(atHit, 0.05f);
  EXPECT_GT(atHit, 4.0f * std::abs(farAway));
  // Column 0 and row 12 lie on the back's border, which is held: exactly zero is expected, not
  // merely a small value.
  EXPECT_EQ(net.bulgeAt(kBack, 0, 6), 0.0f);
  EXPECT_EQ(net.bulgeAt(kBack, 29, 12), 0.0f);
  EXPECT_EQ(net.bulgeAt(kRoof, 19, 5), 0.0f) << "a side moves on its own";
  ASSERT_EQ(drawn.mesh, net.mesh()) << "the renderer draws the moving copy";
  ASSERT_NE(drawn.mesh, rest);
  // The back's cords bend with it; the roof, still, keeps one straight line a cord.
  auto linesOf = [](const Mesh& mesh, size_t from, size_t to) {
    size_t n = 0;
    for (size_t k = 0; k + 1 < mesh.triangles.size(); k += 2)
      n += mesh.triangles[k] >= from && mesh.triangles[k] < to ? 1 : 0;
    return n;
  };
  // A straight cord needs a single line, a bent one several, hence the higher count. Counting by a
  // line's first index works because the two sides occupy separate vertex ranges.
  EXPECT_GT(linesOf(*drawn.mesh, backStart, backEnd), 2 * linesOf(*rest, backStart, backEnd));
  EXPECT_EQ(linesOf(*drawn.mesh, roofStart, roofEnd), linesOf(*rest, roofStart, roofEnd));
  EXPECT_GT(largestBackBulge(*drawn.mesh), 0.05f) << "the drawn mesh moves with the grid";
  EXPECT_LE(largestBackBulge(*drawn.mesh), 0.46f);
  for (const glm::vec3& v : drawn.mesh->vertices)
    ASSERT_TRUE(rest->bounds.contains(v)) << "culling keeps the bulge";
  for (size_t i = roofStart; i < roofEnd; ++i)
    ASSERT_FLOAT_EQ(drawn.mesh->vertices[i].y, 1.25f) << "the roof stays flat";
  EXPECT_EQ(largestBackBulge(*rest), 0.0f) << "the mesh other nets share stays at rest";

  // 300 frames, five seconds at 60 frames a second, give the motion time to die out.
  loop.runFrames(5 * 60);
  EXPECT_TRUE(net.settled());
  EXPECT_EQ(drawn.mesh, rest) << "settled, straight cords again";

  // Struck again, it moves its own copy once more, the lines bending.
  net.strike(kBack, -1.0f, 0.0f, 3.0f);
  loop.runFrames(3);
  EXPECT_NE(drawn.mesh, rest);
  EXPECT_GT(largestBackBulge(*drawn.mesh), 0.01f);
}

TEST_F(NetCordsTest, OnlyABallRunningIntoASideStrikesIt) {
  struct Case {
    const char* what;
    glm::vec3 from, velocity;
    bool bulges;
  } cases[] = {
      {"a shot into the net", {0.5f, 0.0f, -3.0f}, {0.0f, 0.0f, 20.0f}, true},
      {"a ball rolling out of the goal", {0.5f, 0.0f, -0.2f}, {0.0f, 0.0f, -5.0f}, false},
      {"a shot wide of the side", {6.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 20.0f}, false},
  };
  for (const Case& c : cases) {
    // A fresh world for each case keeps one case's motion from reaching the next.
    World w;
    HeadlessLoop l(w);
    NetCords& net = w.createObject("NetCords").addComponent<NetCords>();
    makeNet(net);
    GameObject& ball = w.createObject("Ball");
    net.ball = Ref<GameObject>(ball);
    glm::vec3 at = c.from;
    // The shot covers 20 / 60 = 0.33 m a frame, so from z = -3 it reaches the stop at the tenth
    // frame and rests there for the remaining ones. The net must still be moving when the loop
    // ends.
    for (int frame = 0; frame < 20; ++frame) {
      // The goal's solid back stops the ball just short of the cords.
      at.z = std::min(at.z, -0.13f);
      ball.transform().setPosition(at);
      l.runFrames(1);
      at += c.velocity / 60.0f;
    }
    EXPECT_EQ(!net.settled(), c.bulges) << c.what;
    EXPECT_EQ(net.bulgeAt(kRoof, 19, 5), 0.0f) << c.what << ": the roof is not hit";
  }
}

}  // namespace
}  // namespace sh
