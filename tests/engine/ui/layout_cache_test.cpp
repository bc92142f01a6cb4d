/*
 * Builds one canvas with nested rectangles, then applies a series of changes and reads the layouts
 * back after each. The changes cover the screen size, the canvas scaling, a parent's size,
 * re-parenting and a parent that gains a rectangle. The steps build on each other, so their order
 * matters and each expectation includes all earlier changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/canvas.h"
#include "tests/engine/ui/ui_fixture.h"

namespace sh {
namespace {

using test::UiTest;

// Layouts are kept between uses; each step changes one thing they depend on and reads them back at
// once, without a frame in between.
TEST_F(UiTest, KeptLayoutsFollowEveryChangeTheyDependOnAtOnce) {
  Canvas& canvas = ui::makeCanvas(world, "Canvas", 1280, 720);
  RectTransform& panel = ui::makeRect(world, canvas.gameObject(), "panel", {-40, -40}, {0, 0});
  // Stretched over the canvas with a size delta of -40, the panel leaves a margin of 20 on each
  // side: 1280 - 40 = 1240 wide. The corner's left edge is then at 1280 - 20 - 10 - 50 = 1200.
  panel.setAnchors({0, 0}, {1, 1});
  RectTransform& corner = ui::makeRect(world, panel.gameObject(), "corner", {50, 30}, {-10, -10});
  corner.setAnchors({1, 1}, {1, 1});
  corner.setPivot({1, 1});
  RectTransform& fill = ui::makeRect(world, panel.gameObject(), "fill", {0, 0}, {0, 0});
  fill.setAnchors({0, 0}, {1, 1});
  RectTransform& box = ui::makeRect(world, canvas.gameObject(), "box", {300, 200}, {0, 0});
  GameObject& plain = world.createObject("plain");
  RectTransform& orphan = ui::makeRect(world, plain, "orphan", {10, 10}, {0, 0});
  // The plain parent has no rectangle to stretch over, so the orphan's size is its size delta
  // alone until the last step, where a parent of 100x100 makes it 110x110.
  orphan.setAnchors({0, 0}, {1, 1});

  const struct {
    const char* what;
    std::function<void()> change;
    Rect corner;  // on the screen
    // Sizes in canvas units, unlike the corner. On the 2560x720 screen scaled by 2, the canvas is
    // 1280x360 units, so the fill is 1240x320.
    glm::vec2 fill, orphan;
  } steps[] = {
      {"as built", [] {}, {{1200, 660}, {50, 30}}, {1240, 680}, {10, 10}},
      {"a wider screen, scaled by width",
       [&] { loop.setScreen(2560, 720); },
       {{2400, 600}, {100, 60}},
       {1240, 320},
       {10, 10}},
      {"the canvas scales by height",
       [&] { canvas.matchWidthOrHeight = 1.0f; },
       {{2480, 660}, {50, 30}},
       {2520, 680},
       {10, 10}},
      {"the panel shrinks",
       [&] {
         // The margin grows from 20 to 50, moving the corner from 2480 to 2450 and cutting the
         // fill to 2560 - 100 = 2460 wide.
         panel.setSizeDelta({-100, -100});
       },
       {{2450, 630}, {50, 30}},
       {2460, 620},
       {10, 10}},
      {"fill moves to the box",
       [&] { fill.transform().setParent(&box.transform(), false); },
       {{2450, 630}, {50, 30}},
       {300, 200},
       {10, 10}},
      {"the orphan's parent becomes a rectangle",
       [&] { plain.addComponent<RectTransform>(); },
       {{2450, 630}, {50, 30}},
       {300, 200},
       {110, 110}},
  };
  for (const auto& s : steps) {
    s.change();
    // Read at each step, including those that must leave the corner alone, so a change that
    // wrongly disturbs other layouts shows too.
    const Rect r = corner.screenRect();
    EXPECT_NEAR(r.min.x, s.corner.min.x, 1e-3f) << s.what;
    EXPECT_NEAR(r.min.y, s.corner.min.y, 1e-3f) << s.what;
    EXPECT_NEAR(r.size.x, s.corner.size.x, 1e-3f) << s.what;
    EXPECT_NEAR(r.size.y, s.corner.size.y, 1e-3f) << s.what;
    EXPECT_EQ(fill.size(), s.fill) << s.what;
    EXPECT_EQ(orphan.size(), s.orphan) << s.what;
  }
}

}  // namespace
}  // namespace sh
