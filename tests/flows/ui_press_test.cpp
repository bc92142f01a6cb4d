// Whose a tap in the match is: one on a widget of the overlay or the screen belongs to the UI and
// neither aims the keeper's dive nor clicks the aim point; the gloves follow the pointer either way.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/match/goalkeeper.h"
#include "tests/flows/match_fixture.h"

namespace sh {
namespace {

class UiPressTest : public test::MatchTest {
 protected:
  glm::vec2 glovesOnScreen() {
    const glm::vec3 s = Camera::main()->worldToScreenPoint(world().find("Gloves")->transform().position());
    return {s.x, s.y};
  }
  bool markerShown() { return world().find("GoalieTarget")->getComponent<MeshRenderer>()->enabled(); }
};

TEST_F(UiPressTest, TapsOnWidgetsAreTheUisAndTapsOnThePitchTheKeepers) {
  AppOptions options;
  options.testButtons = true;
  enterFirstPenalty(options);
  aimAt(-3.1f, 1.6f);
  Goalkeeper& keeper = the<Goalkeeper>("Goalkeeper");

  for (const char* widget : {"PauseButton", "PauseButton", "ResetButton"}) {
    SCOPED_TRACE(widget);
    if (std::string(widget) == "ResetButton") {
      // Pressed and held: a tap would move on to the next shot; the press is what counts.
      loop->press(screenCentre(*world().find(widget)->getComponent<RectTransform>()));
      loop->runFrames(1);
    } else {
      ASSERT_TRUE(tapUi(widget));  // opens the options, then closes them again
    }
    const glm::vec2 at = world().input().pointerPosition();
    EXPECT_FALSE(keeper.playerTouch);
    EXPECT_FALSE(markerShown());
    EXPECT_FALSE(log.contains("Target clicked"));
    EXPECT_NEAR(glovesOnScreen().x, at.x, 2.0f);
    EXPECT_NEAR(glovesOnScreen().y, at.y + 50.0f, 2.0f);
  }
  loop->release({640.0f, 600.0f});  // let go off the button: no click
  loop->runFrames(1);

  const glm::vec3 aim = Camera::main()->worldToScreenPoint(world().find("Target")->transform().position());
  loop->tap({aim.x, aim.y});
  EXPECT_TRUE(keeper.playerTouch);
  EXPECT_TRUE(markerShown());
  EXPECT_TRUE(log.contains("Target clicked"));
}

}  // namespace
}  // namespace sh
