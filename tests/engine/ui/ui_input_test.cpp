#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace sh {
namespace {

using test::UiTest;
using Strings = std::vector<std::string>;

// Records the pointer hooks it receives, prefixed with its object's name.
class PointerRecorder : public Component {
 public:
  explicit PointerRecorder(Strings* out) : out_(out) {}
  void onPointerEnter() override { out_->push_back(gameObject().name + ".enter"); }
  void onPointerExit() override { out_->push_back(gameObject().name + ".exit"); }
  void onPointerDown() override { out_->push_back(gameObject().name + ".down"); }

 private:
  Strings* out_;
};

TEST_F(UiTest, ClickGoesToTheTopMostWidget) {
  Canvas& low = ui::makeCanvas(world, "low", 1280, 720, 0);
  Canvas& high = ui::makeCanvas(world, "high", 1280, 720, 1);
  Canvas& back = ui::makeCanvas(world, "back", 1280, 720, -1);  // made last, drawn first
  countingButton(back.gameObject(), "behind everything", {100, 100}, {0, 0});
  countingButton(high.gameObject(), "sorted on top", {100, 100}, {0, 0});
  countingButton(low.gameObject(), "earlier sibling", {100, 100}, {300, 0});
  Button& later = countingButton(low.gameObject(), "later sibling", {100, 100}, {300, 0});
  // A non-widget child over its parent button: the press goes up to the button.
  Button& parent = countingButton(low.gameObject(), "parent", {100, 100}, {-300, 0});
  Image& face = ui::makeImage(world, parent.gameObject(), "face", nullptr, {50, 50}, {0, 0});

  loop.tap({640, 360});
  loop.tap(screenCentre(*later.getComponent<RectTransform>()));
  tap(face);
  EXPECT_EQ(clicks, (Strings{"sorted on top", "later sibling", "parent"}));
  EXPECT_EQ(ui.hitTest(screenCentre(*face.rectTransform())), &face);

  clicks.clear();
  later.gameObject().setActive(false);  // hidden widgets let the pointer through
  loop.tap({940, 360});
  face.raycastTarget = false;
  parent.getComponent<Image>()->setEnabled(false);
  loop.tap({340, 360});  // nothing there takes the pointer any more
  EXPECT_EQ(clicks, (Strings{"earlier sibling"}));
}

TEST_F(UiTest, LockedWidgetsSwallowThePress) {
  Canvas& below = ui::makeCanvas(world, "below", 1280, 720, 0);
  // The group sits above the canvas, on an object that holds it.
  GameObject& holder = world.createObject("holder");
  Canvas& screen = ui::makeCanvas(world, "screen", 1280, 720, 1);
  screen.transform().setParent(&holder.transform(), false);
  CanvasGroup& group = holder.addComponent<CanvasGroup>();
  countingButton(below.gameObject(), "below", {100, 100}, {0, 0});
  Button& button = countingButton(screen.gameObject(), "screen", {100, 100}, {0, 0});

  // The pause menu hides the screens' canvases this way: faded out and locked, still covering.
  group.alpha = 0;
  group.interactable = false;
  tap(button);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(button.isInteractable());
  EXPECT_EQ(ui.selectableAt({640, 360}), nullptr);
  EXPECT_TRUE(ui.pointerOverUi());

  group.interactable = true;
  button.interactable = false;
  tap(button);
  EXPECT_TRUE(clicks.empty());

  button.interactable = true;
  tap(button);
  group.blocksRaycasts = false;  // now the press goes through to the canvas below
  tap(button);
  EXPECT_EQ(clicks, (Strings{"screen", "below"}));
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOverTheSameWidget) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  Button& a = countingButton(canvas.gameObject(), "a", {100, 100}, {-200, 0});
  Button& b = countingButton(canvas.gameObject(), "b", {100, 100}, {200, 0});
  const glm::vec2 atA = screenCentre(*a.getComponent<RectTransform>());
  const glm::vec2 atB = screenCentre(*b.getComponent<RectTransform>());

  loop.press(atA);
  loop.runFrames(1);
  loop.release(atB);
  loop.runFrames(1);
  EXPECT_TRUE(clicks.empty());

  loop.press(atA);  // wandering off and back before letting go still counts
  loop.runFrames(1);
  loop.move(atB);
  loop.runFrames(1);
  loop.release(atA);
  loop.runFrames(1);
  EXPECT_EQ(clicks, (Strings{"a"}));

  loop.press(atB);  // both edges inside one frame
  loop.release(atB);
  loop.runFrames(1);
  EXPECT_EQ(clicks, (Strings{"a", "b"}));

  loop.press(atA);  // locked while held: no click
  loop.runFrames(1);
  a.interactable = false;
  loop.release(atA);
  loop.runFrames(1);
  EXPECT_EQ(clicks, (Strings{"a", "b"}));
}

TEST_F(UiTest, ClickFeedbackFollowsEveryCompletedClickAndOnlyItsOwnerTakesItAway) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  Button& a = countingButton(canvas.gameObject(), "a", {100, 100}, {-200, 0});
  Button& b = countingButton(canvas.gameObject(), "b", {100, 100}, {200, 0});
  int owner = 0, other = 0;
  ui.setClickFeedback(&owner, [this] { clicks.push_back("feedback"); });

  tap(a);
  loop.tap({640, 700});  // on nothing
  b.interactable = false;
  tap(b);
  EXPECT_EQ(clicks, (Strings{"a", "feedback"}));

  ui.clearClickFeedback(&other);  // somebody else's clear leaves it in place
  tap(a);
  ui.clearClickFeedback(&owner);
  tap(a);
  EXPECT_EQ(clicks, (Strings{"a", "feedback", "a", "feedback", "a"}));
}

TEST_F(UiTest, HoverAndPressReachTheObjectAndItsAncestors) {
  Strings events;
  Canvas& canvas = ui::makeCanvas(world, "canvas", 1280, 720);
  canvas.gameObject().addComponent<PointerRecorder>(&events);
  Button& one = ui::makeButton(world, canvas.gameObject(), "one", "1", {100, 100}, {-200, 0});
  Button& two = ui::makeButton(world, canvas.gameObject(), "two", "2", {100, 100}, {200, 0});
  one.gameObject().addComponent<PointerRecorder>(&events);
  two.gameObject().addComponent<PointerRecorder>(&events);
  const glm::vec2 atOne = screenCentre(*one.getComponent<RectTransform>());
  const glm::vec2 atTwo = screenCentre(*two.getComponent<RectTransform>());

  loop.runFrames(1);
  EXPECT_TRUE(events.empty());  // no hover before the pointer has done anything
  loop.move(atOne);
  loop.runFrames(2);
  EXPECT_EQ(events, (Strings{"one.enter", "canvas.enter"}));
  events.clear();
  loop.move(atTwo);  // the canvas is still under the pointer
  loop.runFrames(1);
  EXPECT_EQ(events, (Strings{"one.exit", "two.enter"}));
  events.clear();
  loop.press(atTwo);
  loop.runFrames(1);
  EXPECT_EQ(events, (Strings{"two.down", "canvas.down"}));
  events.clear();
  loop.release({640, 360});
  loop.move({5, 5});  // off everything but the canvas itself, which has no graphic
  loop.runFrames(1);
  EXPECT_EQ(events, (Strings{"two.exit", "canvas.exit"}));
}

TEST_F(UiTest, PressSelectsAndTheSelectionIsWeak) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  Button& a = countingButton(canvas.gameObject(), "a", {100, 100}, {-200, 0});
  Button& b = countingButton(canvas.gameObject(), "b", {100, 100}, {200, 0});

  b.select();
  EXPECT_EQ(ui.selected(), &b);
  EXPECT_TRUE(b.isSelected());
  tap(a);
  EXPECT_EQ(ui.selected(), &a);
  EXPECT_FALSE(b.isSelected());
  loop.tap({640, 700});  // on nothing: the selection is dropped
  EXPECT_EQ(ui.selected(), nullptr);
  EXPECT_TRUE(world.input().pointerReleased());  // the game still sees the raw pointer
  EXPECT_FALSE(ui.pointerOverUi());

  b.select();
  world.destroy(b.gameObject());
  loop.runFrames(1);
  EXPECT_EQ(ui.selected(), nullptr);
}

}  // namespace
}  // namespace sh
