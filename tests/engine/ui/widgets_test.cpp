/*
 * Covers how widgets behave apart from pointer routing: a toggle's change events, nested canvas
 * groups, the listener lists of an event, and what cloning a button carries over. The tests build
 * a small canvas through the fixture's world and then read the widgets' state directly, mostly
 * without running frames. Handlers append to a vector, so one comparison at the end proves both
 * which of them ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/outline.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace sh {
namespace {

using test::UiTest;
using Strings = std::vector<std::string>;

// The toggle starts on, so the first setIsOn(true) is no change. The silent switch to off still
// hides the check graphic, and the setIsOn(false) after it is again no change. Just two real
// changes reach the listener: on by code, then off by the tap.
TEST_F(UiTest, ToggleTellsOnlyOfChanges) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  RectTransform& rt = ui::makeRect(world, canvas.gameObject(), "sound", {100, 100}, {0, 0});
  rt.gameObject().addComponent<Image>();
  Toggle& toggle = rt.gameObject().addComponent<Toggle>();
  Image& check = ui::makeImage(world, rt.gameObject(), "check", nullptr, {50, 50}, {0, 0});
  toggle.graphic = &check;
  std::vector<bool> seen;
  toggle.onValueChanged.addListener([&](bool on) { seen.push_back(on); });

  toggle.setIsOn(true);  // already on
  toggle.setIsOnWithoutNotify(false);
  EXPECT_FALSE(check.enabled());
  toggle.setIsOn(false);
  EXPECT_TRUE(seen.empty());
  toggle.setIsOn(true);
  tap(toggle);  // a click flips it
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
}

// Alphas multiply down the tree: 0.8 * 0.5 * 0.5 = 0.2 with both groups enabled, and 0.8 * 0.5 =
// 0.4 once the inner one is disabled. For input a single locked group among the enabled ones is
// enough to lock the button.
TEST_F(UiTest, NestedGroupsMultiplyAlphaAndAllMustAllowInput) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  CanvasGroup& outer = canvas.gameObject().addComponent<CanvasGroup>();
  RectTransform& panel = ui::makeRect(world, canvas.gameObject(), "panel", {300, 300}, {0, 0});
  CanvasGroup& inner = panel.gameObject().addComponent<CanvasGroup>();
  Button& button = countingButton(panel.gameObject(), "b", {100, 100}, {0, 0});
  Image& face = *button.getComponent<Image>();
  face.color.a = 0.8f;

  outer.alpha = 0.5f;
  inner.alpha = 0.5f;
  EXPECT_FLOAT_EQ(face.drawColor().a, 0.2f);
  inner.interactable = false;
  EXPECT_FALSE(button.isInteractable());
  inner.setEnabled(false);  // a disabled group has no say
  EXPECT_TRUE(button.isInteractable());
  EXPECT_FLOAT_EQ(face.drawColor().a, 0.4f);
  outer.interactable = false;
  EXPECT_FALSE(button.isInteractable());
}

// Persistent listeners run before the ones added at run time, even when registered last, hence
// "p1" ahead of "a1". Removing an id that matches no listener changes nothing, and
// removeAllListeners drops just the run-time ones.
TEST_F(UiTest, ListenersCanBeRemovedByIdAndRunInOrder) {
  UiEvent<int> event;
  Strings calls;
  const int a = event.addListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
  event.addListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.addPersistentListener([&](int v) { calls.push_back("p" + std::to_string(v)); });
  event.invoke(1);
  event.removeListener(a);
  event.removeListener(12345);
  event.invoke(2);
  event.removeAllListeners();  // the scene's wiring stays
  event.invoke(3);
  EXPECT_EQ(calls, (Strings{"p1", "a1", "b1", "p2", "b2", "p3"}));
}

TEST_F(UiTest, ClonedButtonKeepsItsStateAndHasItsOwnListeners) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  Button& original = ui::makeButton(world, canvas.gameObject(), "Team", "label", {120, 80}, {-300, 100});
  Outline& outline = original.gameObject().addComponent<Outline>();
  outline.effectColor = {1, 1, 0.46f, 1};
  outline.effectDistance = {3, 3};
  Toggle& toggle = original.gameObject().addComponent<Toggle>();
  // Points at the button's own child, so the clone can show whether references inside the copied
  // tree are redirected to the copy.
  toggle.graphic = original.gameObject().transform().child(0).gameObject().getComponent<Text>();
  original.onClick.addPersistentListener([this] { clicks.push_back("wired in the scene"); });
  original.onClick.addListener([this] { clicks.push_back("original"); });

  GameObject& copy = world.instantiate(original.gameObject(), &canvas.gameObject());
  Button& clone = *copy.getComponent<Button>();
  clone.onClick.addListener([this] { clicks.push_back("clone"); });

  const RectTransform& rt = *copy.getComponent<RectTransform>();
  EXPECT_EQ(rt.sizeDelta(), glm::vec2(120, 80));
  EXPECT_EQ(rt.anchoredPosition(), glm::vec2(-300, 100));
  Text* label = copy.transform().child(0).gameObject().getComponent<Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "label");
  EXPECT_EQ(copy.getComponent<Outline>()->effectColor, glm::vec4(1, 1, 0.46f, 1));
  EXPECT_EQ(copy.getComponent<Outline>()->effectDistance, glm::vec2(3, 3));
  EXPECT_EQ(copy.getComponent<Toggle>()->graphic.get(), label);  // points into the copy

  // Each click runs the handler wired as persistent, which was copied, and then that button's own
  // run-time handler. "original" must not appear under the clone's click.
  clone.click();
  original.click();
  EXPECT_EQ(clicks, (Strings{"wired in the scene", "clone", "wired in the scene", "original"}));

  // The grid's way of placing a clone: made loose, positioned, then parented keeping local placement.
  GameObject& loose = world.instantiate(original.gameObject());
  // With no parent yet, the last position set is also the local one; parenting with false keeps
  // it, so it becomes the anchored position (250, -40).
  loose.transform().setPosition({0, 0, 0});
  loose.transform().setPosition({250, -40, 0});
  loose.transform().setParent(&canvas.gameObject().transform(), false);
  loop.runFrames(1);
  EXPECT_EQ(loose.getComponent<RectTransform>()->anchoredPosition(), glm::vec2(250, -40));
  EXPECT_EQ(loose.transform().child(0).gameObject().getComponent<RectTransform>()->rect().size,
            glm::vec2(120, 80));  // the stretched label follows its new parent
}

}  // namespace
}  // namespace sh
