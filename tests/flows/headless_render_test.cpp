#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "app/offscreen_shots.h"
#include "content/pitch_layout.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "tests/flows/match_fixture.h"

namespace sh::test {
namespace {

using content::kGoalHalfWidth;
using content::kGoalHeight;
using content::kGoalLineZ;

// One match frame drawn offscreen as a player would see it, looked at where known world points fall.
class HeadlessRenderTest : public MatchTest {
 protected:
  /// The colour (0..255) under a world point, or nothing when it falls outside the frame.
  std::optional<glm::vec3> colourAt(const glm::vec3& world) const {
    const glm::vec3 s = Camera::main()->worldToScreenPoint(world);
    const int x = static_cast<int>(std::floor(s.x)), y = frame.height - 1 - static_cast<int>(std::floor(s.y));
    if (s.z <= 0.0f || x < 0 || y < 0 || x >= frame.width || y >= frame.height) return std::nullopt;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 4;
    return glm::vec3(frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]);
  }
  glm::vec3 seen(const glm::vec3& world) const {
    auto c = colourAt(world);
    EXPECT_TRUE(c) << "(" << world.x << ", " << world.y << ", " << world.z << ") is off the frame";
    return c.value_or(glm::vec3(-1000.0f));
  }

  /// The mean colour of the pixels within `radius` of where a world point falls: over a patch of
  /// net, its cords and what shows between them.
  glm::vec3 seenAround(const glm::vec3& world, int radius) const {
    const glm::vec3 s = Camera::main()->worldToScreenPoint(world);
    const int cx = static_cast<int>(std::floor(s.x)),
              cy = frame.height - 1 - static_cast<int>(std::floor(s.y));
    glm::vec3 sum(0.0f);
    int n = 0;
    for (int y = cy - radius; y <= cy + radius; ++y)
      for (int x = cx - radius; x <= cx + radius; ++x) {
        if (s.z <= 0.0f || x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 4;
        sum += glm::vec3(frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]);
        ++n;
      }
    EXPECT_GT(n, 0) << "(" << world.x << ", " << world.y << ", " << world.z << ") is off the frame";
    return n ? sum / static_cast<float>(n) : glm::vec3(-1000.0f);
  }

  Texture frame;
};

TEST_F(HeadlessRenderTest, AMatchFrameShowsTheBallOnTheGrassTheStandsThroughTheNetAndBothPosts) {
  AppOptions options;
  options.windowWidth = 1280;
  options.windowHeight = 720;
  enterFirstPenalty(options);
  OffscreenShots shots(world());
  if (!shots.available())
    GTEST_SKIP() << "No offscreen OpenGL ES 3 context (EGL) on this machine: nothing to look at";
  loop->runFrames(20);  // the ball is on its spot
  // The overlay's texts would cover a point here or there; what is checked is the pitch.
  for (Canvas* c : world().findObjectsOfType<Canvas>()) c->gameObject().setActive(false);
  ASSERT_TRUE(shots.begin());
  loop->runFrames(1);
  ASSERT_TRUE(shots.capture(frame));
  ASSERT_EQ(frame.width, 1280);
  ASSERT_EQ(frame.height, 720);

  const glm::vec3 ball = world().find("Ball")->transform().position();
  const glm::vec3 ballColour = seen(ball);
  const glm::vec3 grass = seen(ball + glm::vec3(0.8f, -ball.y, 0.0f));
  EXPECT_GT(glm::distance(ballColour, grass), 20.0f) << "ball and grass look alike";

  // Just under the crossbar the stands are behind the net, near the ground the grass; the net
  // must let each be seen for what it is.
  const float z = kGoalLineZ;
  // Patches a few cords wide: a single pixel may fall on a cord.
  const glm::vec3 standsThroughNet = seenAround({2.6f, kGoalHeight - 0.15f, z}, 4);
  const glm::vec3 grassThroughNet = seenAround({2.6f, 0.15f, z}, 4);
  const glm::vec3 standsBeside = seenAround({kGoalHalfWidth + 3.0f, kGoalHeight - 0.15f, z}, 4);
  // Not opaque: what lies behind the net still decides its colour, so the stands seen through it
  // look like the stands beside the goal, not like the grass.
  EXPECT_GT(glm::distance(standsThroughNet, grassThroughNet), 30.0f) << "the net hides what is behind it";
  EXPECT_LT(glm::distance(standsThroughNet, standsBeside), glm::distance(standsThroughNet, grassThroughNet))
      << "the stands do not show through the net";

  for (const char* name : {"PostLeft", "PostRight"}) {
    const glm::vec3 foot = world().find(name)->transform().position();
    EXPECT_TRUE(colourAt({foot.x, 0.0f, foot.z})) << name << " foot off the frame";
    EXPECT_TRUE(colourAt({foot.x, kGoalHeight, foot.z})) << name << " top off the frame";
  }
}

}  // namespace
}  // namespace sh::test
