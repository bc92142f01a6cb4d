/*
 * Writes images as PNG and reads them back with a separate decoder, so that an error in the
 * writing cannot cancel itself out. Images whose size and byte count disagree, and paths that
 * cannot be written, must each give one error and no file.
 */
#include "engine/platform/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "engine/core/log.h"
#include "tests/engine/platform/temp_dir.h"

namespace sh {
namespace {

using ScreenshotTest = test::TempDirTest;

// Counts the lines at error level only, so other messages do not disturb the totals.
int errorCount(const LogCapture& log) {
  int n = 0;
  for (const LogLine& line : log.lines()) n += line.level == LogLevel::Error;
  return n;
}

TEST_F(ScreenshotTest, PngReadsBackPixelForPixelWithTheTopRowFirst) {
  Texture image{"shot", 3, 2, {}};
  // Every pixel differs in red, green and alpha, and only the first has blue, so swapped rows,
  // columns or channels would show. Alpha runs from 100 to 105, which shows that it is not forced
  // to opaque.
  for (int i = 0; i < 6; ++i)
    image.rgba.insert(image.rgba.end(),
                      {static_cast<uint8_t>(i * 40), static_cast<uint8_t>(255 - i),
                       static_cast<uint8_t>(i == 0 ? 255 : 0), static_cast<uint8_t>(100 + i)});
  const std::string file = path("shot.png");
  ASSERT_TRUE(writeScreenshotPng(image, file));

  int w = 0, h = 0, channels = 0;
  stbi_uc* px = stbi_load(file.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(std::vector<uint8_t>(px, px + image.rgba.size()), image.rgba);
  stbi_image_free(px);
}

TEST_F(ScreenshotTest, BadImagesAndPathsFailWithAnErrorAndWriteNothing) {
  // The pixel data must be exactly width * height * 4 bytes: 2 by 2 needs 16 and gets 15, 1 by 1
  // needs 4 and gets 8. The last image is valid, so only its path can fail.
  const struct {
    const char* what;
    Texture image;
    std::string file;
  } cases[] = {
      {"empty", Texture{"", 0, 0, {}}, "a.png"},
      {"negative size", Texture{"", -2, 1, {}}, "b.png"},
      {"too few bytes", Texture{"", 2, 2, std::vector<uint8_t>(15)}, "c.png"},
      {"too many bytes", Texture{"", 1, 1, std::vector<uint8_t>(8)}, "d.png"},
      {"missing folder", Texture{"", 1, 1, {1, 2, 3, 4}}, "no/such/dir/e.png"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(writeScreenshotPng(c.image, path(c.file))) << c.what;
    EXPECT_EQ(errorCount(log), 1) << c.what;
  }
  EXPECT_EQ(entryCount(), 0);
}

}  // namespace
}  // namespace sh
