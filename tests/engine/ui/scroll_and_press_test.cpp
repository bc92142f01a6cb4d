// Whose a press is (a widget's or the scene's), masks that clip the pointer, and a scrolling view.
#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace sh {
namespace {

using test::UiTest;

TEST_F(UiTest, PressOnAWidgetIsTheUisAndAPressElsewhereTheScenes) {
  GameObject& canvas = ui::makeCanvas(world, "canvas", 1280, 720).gameObject();
  Button& button = countingButton(canvas, "button", {100, 100}, {-300, 0});
  Button& locked = countingButton(canvas, "locked", {100, 100}, {0, 0});
  locked.interactable = false;
  ui::makeImage(world, canvas, "picture", nullptr, {100, 100}, {300, 0});
  struct Case {
    glm::vec2 at;
    bool takenByUi;
  } cases[] = {
      {screenCentre(*button.getComponent<RectTransform>()), true},
      {screenCentre(*locked.getComponent<RectTransform>()), true},  // swallowed: still not the scene's
      {{940, 360}, false},                                          // a picture is no widget
      {{640, 100}, false},                                          // nothing there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    loop.press(c.at);
    loop.runFrames(1);
    EXPECT_EQ(world.input().pressTakenByUi(), c.takenByUi);
    EXPECT_EQ(world.input().pointerPressedOnScene(), !c.takenByUi);
    EXPECT_TRUE(world.input().pointerPressed());  // the raw press is there for everyone
    loop.release(c.at);
    loop.runFrames(1);
    EXPECT_FALSE(world.input().pressTakenByUi());
  }
  EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

// A list 500 units tall in a 400x200 frame (from y 460 to 660 on the screen), with a button at its
// top and one at its bottom.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    GameObject& canvas = ui::makeCanvas(world, "canvas", 1280, 720).gameObject();
    RectTransform& frame = ui::makeRect(world, canvas, "frame", {400, 200}, {0, 200});
    frame.gameObject().addComponent<Image>();
    frame.gameObject().addComponent<RectMask>();
    view = &frame.gameObject().addComponent<ScrollView>();
    RectTransform& content = ui::makeRect(world, frame.gameObject(), "content", {0, 0}, {0, 0});
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.setSizeDelta({0, 500});
    view->content = content;
    top = &countingButton(content.gameObject(), "top", {200, 60}, {0, 0});
    bottom = &countingButton(content.gameObject(), "bottom", {200, 60}, {0, 0});
    for (auto [button, y] : {std::pair{top, -50.0f}, std::pair{bottom, -450.0f}}) {
      RectTransform& rt = *button->getComponent<RectTransform>();
      rt.setAnchors({0.5f, 1}, {0.5f, 1});
      rt.setAnchoredPosition({0, y});
    }
    loop.runFrames(1);
  }
  void drag(float fromY, float toY) {
    loop.press({640, fromY});
    loop.runFrames(1);
    loop.move({640, toY});
    loop.runFrames(1);
    loop.release({640, toY});
    loop.runFrames(1);
  }
  ScrollView* view = nullptr;
  Button* top = nullptr;
  Button* bottom = nullptr;
};

TEST_F(ScrollTest, DragAndWheelMoveTheContentWithinItsLength) {
  EXPECT_FLOAT_EQ(view->maxOffset(), 300.0f);
  drag(500, 620);  // finger up: the list follows it
  EXPECT_FLOAT_EQ(view->offset(), 120.0f);
  drag(500, 400);
  EXPECT_FLOAT_EQ(view->offset(), 20.0f);
  drag(600, 400);  // past the top: it stops there
  EXPECT_FLOAT_EQ(view->offset(), 0.0f);

  loop.move({640, 560});
  world.input().pointerScroll(-3.0f);  // wheel towards the player: further down the page
  loop.runFrames(1);
  EXPECT_FLOAT_EQ(view->offset(), 3.0f * view->wheelStep);
  loop.move({100, 100});  // outside the frame the wheel is not the view's
  world.input().pointerScroll(-3.0f);
  loop.runFrames(1);
  EXPECT_FLOAT_EQ(view->offset(), 3.0f * view->wheelStep);
  view->setOffset(5000.0f);
  EXPECT_FLOAT_EQ(view->offset(), 300.0f);
}

TEST_F(ScrollTest, OnlyWhatTheMaskShowsCanBePressed) {
  const glm::vec2 bottomAt = screenCentre(*bottom->getComponent<RectTransform>());
  ASSERT_LT(bottomAt.y, 460.0f);                  // on the screen, below the frame
  EXPECT_EQ(ui.selectableAt(bottomAt), nullptr);  // clipped away
  tap(*top);
  view->setOffset(300.0f);
  loop.runFrames(1);
  tap(*bottom);
  tap(*top);  // now scrolled out above the frame
  EXPECT_EQ(clicks, (std::vector<std::string>{"top", "bottom"}));
}

}  // namespace
}  // namespace sh
