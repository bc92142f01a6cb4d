/*
 * Checks the contrast ratio between two colours against known values, and that a translucent panel
 * is first blended over its background before its contrast is judged.
 */
#include "engine/ui/contrast.h"

#include <gtest/gtest.h>

namespace sh {
namespace {

TEST(Contrast, RatiosOfKnownPairs) {
  struct Case {
    glm::vec4 a, b;
    float ratio;
  };
  const glm::vec4 white{1.0f}, black{0.0f, 0.0f, 0.0f, 1.0f};
  const glm::vec4 grey{0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f,
                       1.0f};  // the lightest grey for AA on white
  // Black and white appear in both orders because the ratio must not depend on which is the text.
  // Red on black is (0.2126 + 0.05) / 0.05, about 5.25.
  for (const Case& c : std::vector<Case>{{black, white, 21.0f},
                                         {white, black, 21.0f},
                                         {white, white, 1.0f},
                                         {grey, white, 4.54f},
                                         {{1.0f, 0.0f, 0.0f, 1.0f}, black, 5.25f}}) {
    EXPECT_NEAR(ui::contrastRatio(c.a, c.b), c.ratio, 0.02f);
  }
}

TEST(Contrast, TranslucentPanelIsJudgedOverWhatShowsThrough) {
  const glm::vec4 navy{0.06f, 0.1f, 0.18f, 0.5f};
  const glm::vec4 onWhite = ui::over(navy, {1.0f, 1.0f, 1.0f, 1.0f});
  // Half navy and half white: 0.06 * 0.5 + 1.0 * 0.5 = 0.53.
  EXPECT_NEAR(onWhite.r, 0.53f, 1e-5f);
  EXPECT_FLOAT_EQ(onWhite.a, 1.0f);
  EXPECT_LT(ui::contrastRatio({1.0f, 1.0f, 1.0f, 1.0f}, onWhite), ui::kReadableContrast)
      << "white text on a half-clear panel over a bright view is not readable";
}

}  // namespace
}  // namespace sh
