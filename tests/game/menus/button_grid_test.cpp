#include "game/menus/button_grid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sh {
namespace {

TEST(ButtonGridTest, CentresFollowTheGridArithmetic) {
  struct Case {
    const char* what;
    ButtonGridParams params;
    int columns, rows;
    int index;
    glm::vec2 centre;
  } cases[] = {
      // gx = (1280 - 1040) / 9, gy = (720 / 4 - 110) / 2 = 35.
      {"landscape first", {32, 8, {1280, 720}, {130, 110}, 0.4f, 1.0f}, 8, 4, 0, {-548.3333f, 218.0f}},
      {"landscape last", {32, 8, {1280, 720}, {130, 110}, 0.4f, 1.0f}, 8, 4, 31, {548.3333f, -217.0f}},
      // gx = (720 - 520) / 5 = 40, gy = (1280 / 8 - 110) / 2 = 25.
      {"portrait row 7", {32, 4, {720, 1280}, {130, 110}, 0.4f, 1.0f}, 4, 8, 29, {-85.0f, -483.0f}},
      // 34 buttons: four full rows; the two left over go one step further down.
      {"partial row", {34, 8, {1280, 720}, {130, 110}, 0.4f, 1.0f}, 8, 4, 33, {-391.6667f, -362.0f}},
      // The shop's constants: top at 0.37 H, rows gy + 0.8 bh apart; gx = 50, gy = 30.
      {"shop", {20, 5, {1000, 800}, {140, 140}, 0.37f, 0.8f}, 5, 4, 7, {0.0f, 94.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ButtonGridLayout g = layoutButtonGrid(c.params);
    EXPECT_EQ(g.columns, c.columns);
    EXPECT_EQ(g.rows, c.rows);
    ASSERT_EQ(g.centres.size(), static_cast<size_t>(c.params.count));
    EXPECT_NEAR(g.centres[static_cast<size_t>(c.index)].x, c.centre.x, 1e-3f);
    EXPECT_NEAR(g.centres[static_cast<size_t>(c.index)].y, c.centre.y, 1e-3f);
  }
}

TEST(ButtonGridTest, FewerButtonsThanARowStayFinite) {
  ButtonGridLayout g = layoutButtonGrid({3, 8, {1280, 720}, {130, 110}, 0.4f, 1.0f});
  EXPECT_EQ(g.rows, 0);
  ASSERT_EQ(g.centres.size(), 3u);
  EXPECT_TRUE(std::isfinite(g.centres[2].y));
}

}  // namespace
}  // namespace sh
