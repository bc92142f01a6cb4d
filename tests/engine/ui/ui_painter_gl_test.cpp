// The GL painter drawn offscreen: texts that fill the shared atlas must still come out as they
// would from an empty one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/gl_api.h"
#include "engine/platform/offscreen_gl.h"
#include "engine/ui/backends/gl_ui_painter.h"
#include "engine/ui/outline.h"
#include "tests/engine/ui/ui_fixture.h"

namespace sh::test {
namespace {

constexpr int kWidth = 640, kHeight = 360;

class UiPainterGlTest : public UiTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(TextRaster::kDefaultFont))
      GTEST_SKIP() << "fonts-dejavu-core is not installed";
    std::string why;
    gl = OffscreenGl::open(kWidth, kHeight, why);
    if (!gl) GTEST_SKIP() << "No offscreen OpenGL ES 3 context: " << why;
    loop.setScreen(kWidth, kHeight);
    Canvas& c = ui::makeCanvas(world, "Canvas", kWidth, kHeight);
    canvas = &c.gameObject();
  }

  /// The frame as `painter` draws it over black, rows from the bottom.
  std::vector<uint8_t> paint(GlUiPainter& painter) {
    ui.syncLayout();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    painter.render();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  /// The same frame from a painter with an empty atlas.
  std::vector<uint8_t> fresh() {
    GlUiPainter reference(world, nullptr);
    return paint(reference);
  }
  static int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    return most;
  }
  /// Whether some pixel inside the label's rectangle is lit.
  static bool lit(const std::vector<uint8_t>& frame, const Text& label) {
    const Rect r = label.rectTransform()->screenRect();
    for (int y = std::max(0, int(r.min.y)); y < std::min(kHeight, int(r.max().y)); ++y)
      for (int x = std::max(0, int(r.min.x)); x < std::min(kWidth, int(r.max().x)); ++x)
        if (frame[(static_cast<size_t>(y) * kWidth + x) * 4] > 128) return true;
    return false;
  }
  Text& label(int row, int size) {
    Text& t = ui::makeText(world, *canvas, "Label" + std::to_string(labels.size()), "", {620.0f, 40.0f},
                           {0.0f, 150.0f - 42.0f * static_cast<float>(row)}, size);
    t.color = glm::vec4(1.0f);
    labels.push_back(&t);
    return t;
  }

  std::unique_ptr<OffscreenGl> gl;
  GameObject* canvas = nullptr;
  std::vector<Text*> labels;
};

TEST_F(UiPainterGlTest, TextsThatFillTheAtlasFrameAfterFrameDrawAsFromAnEmptyOne) {
  for (int row = 0; row < 8; ++row) label(row, 34);
  // Outlined, as texts over the pitch are; one label of glyphs the font does not have.
  Outline& rim = labels[1]->gameObject().addComponent<Outline>();
  rim.effectColor = {1.0f, 0.0f, 0.0f, 0.9f};
  rim.effectDistance = {2.0f, -2.0f};
  labels[7]->text = "\xe6\xbc\xa2\xe5\xad\x97 \xf0\x9f\x98\x80";
  Image& panel = ui::makeImage(world, *canvas, "Panel", nullptr, {100.0f, 30.0f}, {250.0f, -160.0f});
  panel.color = {0.0f, 0.5f, 1.0f, 0.8f};

  GlUiPainter painter(world, nullptr);
  // Seven new lines a frame of some 14,000 pixels each: the atlas runs full every dozen frames.
  for (int frame = 0; frame < 30; ++frame) {
    for (int row = 0; row < 7; ++row)
      labels[row]->text = "F" + std::to_string(frame) + " L" + std::to_string(row) + " WWWWWW";
    const std::vector<uint8_t> drawn = paint(painter);
    for (const Text* t : labels) EXPECT_TRUE(lit(drawn, *t)) << t->gameObject().name << " in frame " << frame;
    if (frame % 5 == 4) {
      EXPECT_LE(largestDifference(drawn, fresh()), 2) << "frame " << frame;
    }
  }
  // Texts and the plain panel from the one atlas in one draw, the rimmed label in one after it.
  GlUiPainter reference(world, nullptr);
  paint(reference);
  EXPECT_EQ(reference.lastDrawCalls(), 2);
}

TEST_F(UiPainterGlTest, WhatIsDrawnOverARimmedTextCoversIt) {
  auto rimmed = [&](int row) -> Text& {
    Text& t = label(row, 34);
    t.text = "WWWWWWWW";
    Outline& rim = t.gameObject().addComponent<Outline>();
    rim.effectColor = {1.0f, 0.0f, 0.0f, 1.0f};
    rim.effectDistance = {2.0f, -2.0f};
    return t;
  };
  Text& under = rimmed(0);
  // Over the first label's left half and drawn after it; the second label is drawn after the panel.
  Image& panel = ui::makeImage(world, *canvas, "Panel", nullptr, {200.0f, 40.0f}, {-150.0f, 150.0f});
  panel.color = {0.0f, 1.0f, 0.0f, 1.0f};
  Text& after = rimmed(3);

  GlUiPainter painter(world, nullptr);
  const std::vector<uint8_t> drawn = paint(painter);
  const Rect r = panel.rectTransform()->screenRect();
  int notPanel = 0;
  for (int y = int(r.min.y) + 2; y < int(r.max().y) - 2; ++y)
    for (int x = int(r.min.x) + 2; x < int(r.max().x) - 2; ++x) {
      const uint8_t* p = &drawn[(static_cast<size_t>(y) * kWidth + x) * 4];
      if (p[0] != 0 || p[1] != 255 || p[2] != 0) ++notPanel;
    }
  EXPECT_EQ(notPanel, 0) << "pixels of the text or its rim over the panel drawn after it";
  EXPECT_TRUE(lit(drawn, under));
  EXPECT_TRUE(lit(drawn, after));
  // The label under the panel goes before it; the other waits for the end.
  EXPECT_EQ(painter.lastDrawCalls(), 3);
}

TEST_F(UiPainterGlTest, AFrameWithMoreTextThanTheAtlasHoldsShowsItAll) {
  // Overlapping rows of big text, several times what one atlas holds.
  for (int i = 0; i < 60; ++i) {
    Text& t = label(i % 8, 60);
    t.text = "ROW " + std::to_string(i) + " MMM";
  }
  GlUiPainter painter(world, nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    const std::vector<uint8_t> drawn = paint(painter);
    for (const Text* t : labels) EXPECT_TRUE(lit(drawn, *t)) << t->gameObject().name;
    EXPECT_LE(largestDifference(drawn, fresh()), 2) << "frame " << frame;
    EXPECT_GT(painter.lastDrawCalls(), 1) << "what does not fit has textures of its own";
  }
}

}  // namespace
}  // namespace sh::test
