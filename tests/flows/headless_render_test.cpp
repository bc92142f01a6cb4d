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
  const glm::vec3 standsThroughNet = seen({2.6f, kGoalHeight - 0.15f, z});
  const glm::vec3 grassThroughNet = seen({2.6f, 0.15f, z});
  const glm::vec3 standsBeside = seen({kGoalHalfWidth + 3.0f, kGoalHeight - 0.15f, z});
  // Not opaque: what lies behind the net still decides its colour, the dark stands above the grass.
  EXPECT_GT(glm::distance(standsThroughNet, grassThroughNet), 30.0f) << "the net hides what is behind it";
  auto brightness = [](const glm::vec3& c) { return c.r + c.g + c.b; };
  EXPECT_LT(brightness(standsThroughNet), brightness(grassThroughNet));
  EXPECT_LT(brightness(standsBeside), brightness(grassThroughNet));

  for (const char* name : {"PostLeft", "PostRight"}) {
    const glm::vec3 foot = world().find(name)->transform().position();
    EXPECT_TRUE(colourAt({foot.x, 0.0f, foot.z})) << name << " foot off the frame";
    EXPECT_TRUE(colourAt({foot.x, kGoalHeight, foot.z})) << name << " top off the frame";
  }
}

}  // namespace
}  // namespace sh::test
