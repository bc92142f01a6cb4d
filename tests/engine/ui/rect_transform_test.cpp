#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace sh {
namespace {

using test::UiTest;

void expectRect(const Rect& r, glm::vec2 min, glm::vec2 size) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.size.x, size.x, 1e-3f);
  EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

TEST_F(UiTest, CanvasScalesFromTheReferenceResolution) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {
      {1280, 720, 0.0f, 1.0f},
      {2560, 1440, 0.5f, 2.0f},
      {720, 1280, 0.0f, 0.5625f},
      {720, 1280, 1.0f, 1280.0f / 720.0f},
      {1280, 1440, 0.5f, std::sqrt(2.0f)},  // halfway in log space, not the arithmetic mean 1.5
      {640, 720, 7.0f, 1.0f},               // the match is clamped to 0..1
  };
  for (const Case& c : cases) {
    loop.setScreen(c.w, c.h);
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
    const RectTransform& rt = *canvas.getComponent<RectTransform>();
    expectRect(rt.screenRect(), {0, 0}, {static_cast<float>(c.w), static_cast<float>(c.h)});
  }
}

TEST_F(UiTest, AnchoredLayoutFollowsTheScreen) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  RectTransform& centred = ui::makeRect(world, canvas.gameObject(), "centred", {200, 100}, {100, -50});
  // Pinned 10 units inside the top-right corner of a panel that stretches over the canvas.
  RectTransform& panel = ui::makeRect(world, canvas.gameObject(), "panel", {-40, -40}, {0, 0});
  panel.setAnchors({0, 0}, {1, 1});
  RectTransform& corner = ui::makeRect(world, panel.gameObject(), "corner", {50, 30}, {-10, -10});
  corner.setAnchors({1, 1}, {1, 1});
  corner.setPivot({1, 1});

  expectRect(centred.screenRect(), {640, 260}, {200, 100});
  expectRect(corner.screenRect(), {1280 - 20 - 10 - 50, 720 - 20 - 10 - 30}, {50, 30});

  loop.setScreen(2560, 1440);  // twice the reference: everything doubles
  expectRect(centred.screenRect(), {1280, 520}, {400, 200});
  EXPECT_NEAR(screenCentre(centred).x, 1480, 1e-3f);
  EXPECT_NEAR(screenCentre(centred).y, 620, 1e-3f);
  centred.transform().localScale = {0.5f, 2.0f, 1.0f};  // scaled about its pivot, as a tween does
  expectRect(centred.screenRect(), {1380, 420}, {200, 400});
  centred.transform().localScale = glm::vec3(1.0f);

  loop.setScreen(720, 1280);  // portrait, scaled by width: the corner stays in its corner
  const float s = 720.0f / 1280.0f;
  expectRect(corner.screenRect(), {720 - 80 * s, 1280 - 60 * s}, {50 * s, 30 * s});
  EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-10, -10));
  EXPECT_NEAR(panel.width(), 1280 - 40, 1e-3f);
  EXPECT_NEAR(panel.height(), 1280 / s - 40, 1e-2f);
}

TEST_F(UiTest, SizeWithCurrentAnchorsKeepsTheAnchoredPosition) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  RectTransform& parent = ui::makeRect(world, canvas.gameObject(), "parent", {200, 100}, {0, 0});
  RectTransform& child = ui::makeRect(world, parent.gameObject(), "child", {-20, -20}, {5, 0});
  child.setAnchors({0, 0}, {1, 1});
  EXPECT_EQ(child.rect().size, glm::vec2(180, 80));
  EXPECT_EQ(child.rect().min, glm::vec2(-90, -40));  // relative to the centre pivot

  child.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  child.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
  EXPECT_EQ(child.sizeDelta(), glm::vec2(-150, 20));
  EXPECT_EQ(child.width(), 50);
  EXPECT_EQ(child.height(), 120);
  EXPECT_EQ(child.anchoredPosition(), glm::vec2(5, 0));
}

TEST_F(UiTest, TransformAndAnchoredPositionStayInStep) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  GameObject& c = canvas.gameObject();

  // Placed through the Transform at the root, then parented keeping the local placement.
  GameObject& loose = world.createObject("loose");
  RectTransform& rt = loose.addComponent<RectTransform>();
  rt.setSizeDelta({100, 50});
  loose.transform().setPosition({-300, 120, 0});
  loose.transform().setParent(&c.transform(), false);
  EXPECT_EQ(rt.anchoredPosition(), glm::vec2(-300, 120));
  EXPECT_NEAR(screenCentre(rt).x, 640 - 300, 1e-3f);
  EXPECT_NEAR(screenCentre(rt).y, 360 + 120, 1e-3f);

  // And the other way: the anchored position drives the local position, relative to the pivot.
  rt.setAnchors({0, 1}, {0, 1});  // top-left corner of the canvas: (-640, 360) from its centre
  EXPECT_EQ(rt.anchoredPosition(), glm::vec2(-300, 120));
  EXPECT_EQ(loose.transform().localPosition, glm::vec3(-940, 480, 0));
  rt.setAnchoredPosition({20, -30});
  EXPECT_EQ(loose.transform().localPosition, glm::vec3(-620, 330, 0));
  rt.setLocalPosition({-600, 300, 0});
  EXPECT_EQ(rt.anchoredPosition(), glm::vec2(40, -60));

  // A resized parent keeps its children's anchored positions and moves their Transforms.
  RectTransform& panel = ui::makeRect(world, c, "panel", {200, 200}, {0, 0});
  RectTransform& pinned = ui::makeRect(world, panel.gameObject(), "pinned", {10, 10}, {-5, -5});
  pinned.setAnchors({1, 1}, {1, 1});
  EXPECT_EQ(pinned.transform().localPosition, glm::vec3(95, 95, 0));
  panel.setSizeDelta({400, 300});
  loop.runFrames(1);
  EXPECT_EQ(pinned.transform().localPosition, glm::vec3(195, 145, 0));
  EXPECT_EQ(pinned.anchoredPosition(), glm::vec2(-5, -5));

  // Code that moves the Transform every frame (a tween) moves the rectangle.
  pinned.transform().localPosition = {0, pinned.transform().localPosition.get().y, 0};
  loop.runFrames(1);
  EXPECT_EQ(pinned.anchoredPosition(), glm::vec2(-200, -5));

  // Re-parenting keeps the local placement, as for any Transform; the anchored position follows.
  pinned.transform().setParent(&c.transform(), false);
  loop.runFrames(1);
  EXPECT_EQ(pinned.transform().localPosition, glm::vec3(0, 145, 0));
  EXPECT_EQ(pinned.anchoredPosition(), glm::vec2(0 - 640, 145 - 360));
}

TEST_F(UiTest, OutsideACanvasThereIsNoScreenRect) {
  RectTransform& rt = world.createObject("loose").addComponent<RectTransform>();
  rt.setSizeDelta({10, 10});
  EXPECT_EQ(rt.screenRect().size, glm::vec2(0, 0));
  EXPECT_EQ(ui.hitTest({0, 0}), nullptr);
}

}  // namespace
}  // namespace sh
