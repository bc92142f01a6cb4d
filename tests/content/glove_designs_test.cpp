/*
 * Checks the generated glove pictures by their raw RGBA bytes: a shared alpha outline, clearly
 * different colours, and texture boxes for the model parts that stay inside the outline. The
 * textures are loaded by path, so the fixture registers them before each test body runs.
 */
#include "content/glove_designs.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/resources.h"

namespace sh::content {
namespace {

class GloveDesignsTest : public ::testing::Test {
 protected:
  void SetUp() override { registerGloveDesigns(); }
  static std::shared_ptr<Texture> design(int i) { return Resources::load<Texture>(gloveDesignPath(i)); }
  // Maps a uv to its texel and returns a pointer to the four RGBA bytes, valid while the texture
  // lives. The clamp matters at the far edge: with a width of 256, uv.x 1.0 would give column 256,
  // one past the last.
  static const uint8_t* texel(const Texture& t, glm::vec2 uv) {
    const int x = std::min(static_cast<int>(uv.x * static_cast<float>(t.width)), t.width - 1);
    const int y = std::min(static_cast<int>(uv.y * static_cast<float>(t.height)), t.height - 1);
    return &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
  }
};

TEST_F(GloveDesignsTest, TwentyDesignsOfOneShapeNoTwoAlike) {
  std::vector<std::shared_ptr<Texture>> all;
  for (int i = 0; i < kGloveDesignCount; ++i) all.push_back(design(i));
  all.push_back(Resources::load<Texture>(kGloveUnaffordablePath));
  all.push_back(Resources::load<Texture>(kGloveAffordablePath));
  for (const auto& t : all) {
    ASSERT_TRUE(t);
    ASSERT_EQ(t->rgba.size(), static_cast<size_t>(t->width * t->height * 4)) << t->name;
    // The same glove outline everywhere: the shop swaps looks without the picture jumping.
    for (size_t p = 3; p < t->rgba.size(); p += 4) ASSERT_EQ(t->rgba[p], all[0]->rgba[p]) << t->name;
  }
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size(); ++b) {
      // Colour differences are summed over three channels of opaque texels only; with 1000 such
      // texels, a pair needs a total above 60000.
      long long diff = 0, opaque = 0;
      for (size_t p = 0; p < all[a]->rgba.size(); p += 4) {
        // Testing one picture's alpha is enough, because the loop above has already shown that all
        // of them share it.
        if (all[a]->rgba[p + 3] < 255) continue;
        ++opaque;
        for (int k = 0; k < 3; ++k) diff += std::abs(all[a]->rgba[p + k] - all[b]->rgba[p + k]);
      }
      // On average at least 20 levels a channel apart: told apart at a glance.
      EXPECT_GT(diff, 20 * 3 * opaque) << all[a]->name << " vs " << all[b]->name;
    }
}

TEST_F(GloveDesignsTest, ModelPartsTakeTheirColoursFromInsideTheOutline) {
  const std::shared_ptr<Texture> t = design(0);
  for (GlovePart part : {GlovePart::Hand, GlovePart::Cuff, GlovePart::Finger0, GlovePart::Finger1,
                         GlovePart::Finger2, GlovePart::Finger3, GlovePart::Thumb}) {
    const UvBox box = gloveUv(part);
    SCOPED_TRACE(static_cast<int>(part));
    ASSERT_LT(box.min.x, box.max.x);
    ASSERT_LT(box.min.y, box.max.y);
    // Only the four corners are sampled, not the inside of the box; full alpha there means the
    // part picks up no transparent texel at its extremes.
    for (glm::vec2 corner : {box.min, box.max, glm::vec2(box.min.x, box.max.y), glm::vec2(box.max.x, box.min.y)})
      EXPECT_EQ(texel(*t, corner)[3], 255) << corner.x << "," << corner.y;
  }
}

}  // namespace
}  // namespace sh::content
