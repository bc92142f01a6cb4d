/*
 * Runs a NetPanel through simulated frames and reads back its grid, its drawn mesh and its settled
 * flag. One test calls strike directly and follows the bulge from impact to rest; the other moves
 * a ball along three paths and uses the settled flag to tell whether the panel was hit. Both set
 * width and height before makeMesh.
 */
#include "game/match/net_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

class NetPanelTest : public test::WorldTest {
 protected:
  // The back of a goal: 7.6 m by 2.5 m, bulging towards +z.
  NetPanel& makePanel() {
    NetPanel& p = world.createObject("NetCords").addComponent<NetPanel>();
    p.width = 7.6f;
    p.height = 2.5f;
    mesh = p.makeMesh(38, 12);
    return p;
  }
  float largestBulge() const {
    float most = 0.0f;
    for (const glm::vec3& v : mesh->vertices) most = std::max(most, std::abs(v.z));
    return most;
  }
  std::shared_ptr<Mesh> mesh;
};

TEST_F(NetPanelTest, BulgesWhereStruckHoldsItsEdgesAndSettles) {
  NetPanel& p = makePanel();
  // Cells are 7.6 / 38 = 0.2 m wide, so x = 1.9 from the centre lies (3.8 + 1.9) / 0.2 = 28.5
  // cells from the left edge.
  p.strike(1.9f, 0.2f, 3.0f);  // near column 29, row 6
  loop.runFrames(6);
  const float atHit = p.bulgeAt(29, 6), farAway = p.bulgeAt(5, 2);
  EXPECT_GT(atHit, 0.05f);
  EXPECT_GT(atHit, 4.0f * std::abs(farAway));
  EXPECT_EQ(p.bulgeAt(0, 6), 0.0f);
  EXPECT_EQ(p.bulgeAt(29, 12), 0.0f);
  EXPECT_GT(largestBulge(), 0.05f) << "the drawn mesh moves with the grid";
  EXPECT_LE(largestBulge(), 0.46f);

  loop.runFrames(5 * 60);
  EXPECT_TRUE(p.settled());
  // An exact zero: the cords must come to rest flat, not keep a tiny remainder.
  EXPECT_EQ(largestBulge(), 0.0f);
}

TEST_F(NetPanelTest, OnlyABallRunningIntoThePanelStrikesIt) {
  struct Case {
    const char* what;
    glm::vec3 from, velocity;
    bool bulges;
  } cases[] = {
      {"a shot into the net", {0.5f, 0.0f, -3.0f}, {0.0f, 0.0f, 20.0f}, true},
      {"a ball rolling out of the goal", {0.5f, 0.0f, -0.2f}, {0.0f, 0.0f, -5.0f}, false},
      {"a shot wide of the panel", {6.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 20.0f}, false},
  };
  for (const Case& c : cases) {
    // A fresh world for each case, so a bulge from the previous one cannot count.
    World w;
    HeadlessLoop l(w);
    NetPanel& p = w.createObject("NetCords").addComponent<NetPanel>();
    p.width = 7.6f;
    p.height = 2.5f;
    p.makeMesh(38, 12);
    GameObject& ball = w.createObject("Ball");
    p.ball = Ref<GameObject>(ball);
    glm::vec3 at = c.from;
    for (int frame = 0; frame < 20; ++frame) {
      // The goal's solid back stops the ball just short of the cords.
      at.z = std::min(at.z, -0.13f);
      ball.transform().setPosition(at);
      l.runFrames(1);
      at += c.velocity / 60.0f;
    }
    // The fast ball moves a third of a metre a frame and reaches -0.13 at frame 9, so the check
    // comes while the cords still swing.
    EXPECT_EQ(!p.settled(), c.bulges) << c.what;
  }
}

}  // namespace
}  // namespace sh
