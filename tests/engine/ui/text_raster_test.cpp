/*
 * Renders short texts to textures and checks their pixels, their relative sizes and the cases that
 * produce no image. Sizes are compared with each other rather than with fixed pixel counts, so the
 * tests do not depend on exact font metrics. Tests on the fixture need the default font and are
 * skipped without it; the missing-font and alignment tests are plain ones and run anywhere.
 */
#include "engine/ui/backends/text_raster.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"

namespace sh {
namespace {

class TextRasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (!std::filesystem::exists(TextRaster::kDefaultFont))
      GTEST_SKIP() << "fonts-dejavu-core is not installed";
  }
  Texture draw(const std::string& text, int size, int wrap = 0,
               TextAlignment a = TextAlignment::MiddleCenter) {
    Texture t;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns a Texture.
    EXPECT_TRUE(raster.render(text, size, wrap, a, t)) << text;
    return t;
  }
  TextRaster raster;
};

TEST_F(TextRasterTest, GlyphsAreWhiteWithCoverageInAlpha) {
  const Texture t = draw("SAFE HANDS", 32);
  ASSERT_EQ(t.rgba.size(), static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4);
  bool inked = false, clear = false, tinted = false;
  for (size_t i = 0; i < t.rgba.size(); i += 4) {
    inked = inked || t.rgba[i + 3] == 255;
    clear = clear || t.rgba[i + 3] == 0;
    // Looks at the colour of clear pixels as well: they too must be white, not black, with only
    // alpha telling them apart.
    tinted = tinted || t.rgba[i] != 255 || t.rgba[i + 1] != 255 || t.rgba[i + 2] != 255;
  }
  EXPECT_TRUE(inked);
  EXPECT_TRUE(clear);
  EXPECT_FALSE(tinted);
}

TEST_F(TextRasterTest, SizeNewlinesAndWrapWidthShapeTheImage) {
  const Texture small = draw("Play the game", 20), big = draw("Play the game", 40);
  // Doubling the size should about double the image; one and a half times leaves room for rounding
  // and padding.
  EXPECT_GT(big.height, small.height * 3 / 2);
  EXPECT_GT(big.width, small.width * 3 / 2);

  const Texture twoLines = draw("Play\nthe game", 20);
  EXPECT_GT(twoLines.height, small.height * 3 / 2);
  // The wider line is now "the game", which is shorter than the whole sentence.
  EXPECT_LT(twoLines.width, small.width);

  // A wrap width the line fits in changes nothing; a narrower one breaks it at a space.
  const Texture roomy = draw("Play the game", 20, small.width + 50);
  EXPECT_EQ(roomy.height, small.height);
  // Half the width cannot hold the sentence, and the 10 extra pixels give room to break it between
  // words.
  const Texture wrapped = draw("Play the game", 20, small.width / 2 + 10);
  EXPECT_GT(wrapped.height, small.height * 3 / 2);
  EXPECT_LE(wrapped.width, small.width / 2 + 10);
}

TEST_F(TextRasterTest, NothingToDrawIsNoImage) {
  Texture t;
  EXPECT_FALSE(raster.render("", 24, 0, TextAlignment::MiddleCenter, t));
  EXPECT_FALSE(raster.render("x", 0, 0, TextAlignment::MiddleCenter, t));
}

TEST(TextRasterFont, AMissingFontIsReportedOnceAndDrawsNothing) {
  // Created before the raster, so an error logged as early as its construction is captured too.
  LogCapture log;
  TextRaster raster("/nonexistent/font.ttf");
  Texture t;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(raster.render("Hello", 24, 0, TextAlignment::MiddleCenter, t));
  EXPECT_FALSE(raster.available());
  // Three failed renders leave one line in the log: the failure is remembered, not reported for
  // each text.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
}

TEST(TextAlignmentSides, EachAlignmentNamesItsColumnAndRow) {
  const struct {
    TextAlignment a;
    // Here h runs from -1 for left to 1 for right, and v from -1 for bottom to 1 for top, so up is
    // positive.
    int h, v;
  } cases[] = {
      {TextAlignment::TopLeft, -1, 1},     {TextAlignment::TopCenter, 0, 1},
      {TextAlignment::TopRight, 1, 1},     {TextAlignment::MiddleLeft, -1, 0},
      {TextAlignment::MiddleCenter, 0, 0}, {TextAlignment::MiddleRight, 1, 0},
      {TextAlignment::BottomLeft, -1, -1}, {TextAlignment::BottomCenter, 0, -1},
      {TextAlignment::BottomRight, 1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(horizontalOf(c.a), c.h) << static_cast<int>(c.a);
    EXPECT_EQ(verticalOf(c.a), c.v) << static_cast<int>(c.a);
  }
}

}  // namespace
}  // namespace sh
