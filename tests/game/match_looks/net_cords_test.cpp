/*
 * Tests the goal net as a grid of cords that bulges when struck and comes back to rest. One test
 * strikes a side directly and compares the grid, the mesh being drawn and the shared rest mesh;
 * the other only moves a ball and lets NetCords decide whether that was a hit.
 */
#include "game/match/net_cords.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

// The back of a goal (7.6 m by 2.5 m, bulging towards +z) and its roof above it, in one net.
constexpr int kBack = 0, kRoof = 1;

// The order of the addSide calls gives the indices kBack and kRoof. A side of 38 by 12 cells has
// 39 by 13 nodes, and its vertices come before the next side's in the mesh.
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
  const size_t backNodes = 39 * 13;
  ASSERT_EQ(rest->vertices.size(), backNodes + 39 * 11) << "both sides in one mesh";
  auto largestBackBulge = [&](const Mesh& mesh) {
    float most = 0.0f;
    // The back lies in the plane z = 0, so a vertex's z is its bulge.
    for (size_t i = 0; i < backNodes; ++i) most = std::max(most, std::abs(mesh.vertices[i].z));
    return most;
  };

  // Columns are 0.2 apart with column 19 in the middle, so 1.9 falls at 28.5.
  net.strike(kBack, 1.9f, 0.2f, 3.0f);  // near column 29, row 6
  loop.runFrames(6);
  const float atHit = net.bulgeAt(kBack, 29, 6), farAway = net.bulgeAt(kBack, 5, 2);
  EXPECT_GT(atHit, 0.05f);
  EXPECT_GT(atHit, 4.0f * std::abs(farAway));
  // Column 0 and row 12 are edge nodes, which are held and must stay at exactly zero.
  EXPECT_EQ(net.bulgeAt(kBack, 0, 6), 0.0f);
  EXPECT_EQ(net.bulgeAt(kBack, 29, 12), 0.0f);
  EXPECT_EQ(net.bulgeAt(kRoof, 19, 5), 0.0f) << "a side moves on its own";
  ASSERT_EQ(drawn.mesh, net.mesh()) << "the renderer draws the moving copy";
  EXPECT_GT(largestBackBulge(*drawn.mesh), 0.05f) << "the drawn mesh moves with the grid";
  EXPECT_LE(largestBackBulge(*drawn.mesh), 0.46f);
  EXPECT_TRUE(rest->bounds.contains(drawn.mesh->vertices[6 * 39 + 29])) << "culling keeps the bulge";
  for (size_t i = backNodes; i < drawn.mesh->vertices.size(); ++i)
    ASSERT_FLOAT_EQ(drawn.mesh->vertices[i].y, 1.25f) << "the roof stays flat";
  EXPECT_EQ(largestBackBulge(*rest), 0.0f) << "the mesh other nets share stays at rest";

  loop.runFrames(5 * 60);
  EXPECT_TRUE(net.settled());
  EXPECT_EQ(largestBackBulge(*drawn.mesh), 0.0f);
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
    // A world for each case, so a bulge from one cannot carry over into the next.
    World w;
    HeadlessLoop l(w);
    NetCords& net = w.createObject("NetCords").addComponent<NetCords>();
    makeNet(net);
    GameObject& ball = w.createObject("Ball");
    net.ball = Ref<GameObject>(ball);
    glm::vec3 at = c.from;
    // The ball has no Rigidbody, so its change of position is all that shows its motion. The shot
    // moves 0.33 a frame, from -0.33 to the stop at -0.13, and must count as a hit without ever
    // crossing z = 0.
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
