/*
 * Checks two helpers for atlas textures: a packer that hands out non-overlapping boxes in a
 * square, and the ink finder that reduces a picture to one box per band of visible rows. The
 * packer is filled until it refuses, then reset and used again. The ink tests first use a
 * hand-drawn picture with known pixels, then real rendered text. Pictures store rows from the top,
 * while ink boxes count y from the bottom.
 */
#include "engine/ui/backends/atlas_packer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/backends/picture_ink.h"
#include "engine/ui/backends/text_raster.h"

namespace sh {
namespace {

// Strict comparisons let boxes share an edge: one ending at x 100 does not overlap one starting
// there.
bool overlap(const AtlasPacker::Box& a, const AtlasPacker::Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(AtlasPackerTest, BoxesStayInsideApartUntilFullAndFitAgainAfterReset) {
  AtlasPacker packer(256);
  std::vector<AtlasPacker::Box> placed;
  // Mixed sizes, as texts and sprites come: some rows get reused, some are new.
  const int sizes[][2] = {{100, 20}, {30, 30}, {120, 18}, {60, 44}, {200, 21}, {10, 10}, {90, 30}};
  for (int round = 0; round < 40; ++round) {
    const auto& s = sizes[round % 7];
    auto box = packer.place(s[0], s[1]);
    if (!box) break;
    EXPECT_EQ(box->width, s[0]);
    EXPECT_EQ(box->height, s[1]);
    EXPECT_GE(box->x, 0);
    EXPECT_GE(box->y, 0);
    EXPECT_LE(box->x + box->width, 256);
    EXPECT_LE(box->y + box->height, 256);
    for (const auto& other : placed) EXPECT_FALSE(overlap(*box, other));
    placed.push_back(*box);
  }
  // All forty boxes would cover 85400 pixels, and the square has 65536, so the loop must have
  // stopped on a refusal.
  ASSERT_LT(placed.size(), 40u) << "a 256 square cannot hold all of that";
  EXPECT_FALSE(packer.place(200, 60));

  packer.reset();
  EXPECT_TRUE(packer.place(200, 60));
}

TEST(AtlasPackerTest, NothingEmptyOrLargerThanTheSquareIsPlaced) {
  AtlasPacker packer(64);
  for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-1, 5}, {65, 10}, {10, 65}})
    EXPECT_FALSE(packer.place(w, h)) << w << "x" << h;
  // A box as large as the square fits, so the packer may not reserve a border around it.
  EXPECT_TRUE(packer.place(64, 64));
}

TEST(PictureInkTest, EachLineOfATextIsOneBoxCountedFromTheBottom) {
  // Rows from the top: clear, ink at x 2..3, clear, ink at x 1 and x 4, clear.
  Texture image{"lines", 6, 5, std::vector<uint8_t>(6 * 5 * 4, 0)};
  // Sets only the alpha byte, with y counted from the top. A faint 40 out of 255 must already
  // count as ink.
  auto ink = [&](int x, int y) { image.rgba[(static_cast<size_t>(y) * 6 + x) * 4 + 3] = 40; };
  ink(2, 1);
  ink(3, 1);
  ink(1, 3);
  ink(4, 3);
  std::vector<PixelBox> bands;
  inkBands(image, bands);
  ASSERT_EQ(bands.size(), 2u);
  // The top line: row 1 from the top is row 3 from the bottom.
  EXPECT_EQ(bands[0].x, 2);
  EXPECT_EQ(bands[0].y, 3);
  EXPECT_EQ(bands[0].width, 2);
  EXPECT_EQ(bands[0].height, 1);
  EXPECT_EQ(bands[1].x, 1);
  EXPECT_EQ(bands[1].y, 1);
  // Spans x 1 to 4 including the clear pixels between: gaps within a row do not split a band.
  EXPECT_EQ(bands[1].width, 4);
  const PixelBox all = boundsOf(bands);
  EXPECT_EQ(all.x, 1);
  EXPECT_EQ(all.y, 1);
  EXPECT_EQ(all.width, 4);
  // From the bottom of the lower band at y 1 to the top of the upper one at 3 + 1 = 4.
  EXPECT_EQ(all.height, 3);

  image.rgba.assign(image.rgba.size(), 0);
  // The vector still holds the two earlier bands, so inkBands must empty it even when it finds
  // nothing.
  inkBands(image, bands);
  EXPECT_TRUE(bands.empty());
}

TEST(PictureInkTest, ARenderedTwoLineTextHasTwoBandsWithinItsImage) {
  TextRaster raster;
  Texture t;
  if (!raster.render("0\n0", 36, 0, TextAlignment::MiddleCenter, t)) GTEST_SKIP() << "no font";
  std::vector<PixelBox> bands;
  inkBands(t, bands);
  ASSERT_EQ(bands.size(), 2u);
  for (const PixelBox& b : bands) {
    EXPECT_GE(b.x, 0);
    EXPECT_GE(b.y, 0);
    EXPECT_LE(b.x + b.width, t.width);
    EXPECT_LE(b.y + b.height, t.height);
  }
  // Strictly greater, so at least one clear row lies between the bands.
  EXPECT_GT(bands[0].y, bands[1].y + bands[1].height) << "the first line is the upper one";
}

}  // namespace
}  // namespace sh
