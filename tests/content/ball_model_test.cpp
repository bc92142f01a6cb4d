#include "content/ball_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace sh::content {
namespace {

TEST(BallModelTest, BothBallsRoundAndFacingOutwards) {
  for (const auto& mesh : {panelBallMesh(0.11f), farPanelBallMesh(0.11f)}) {
    SCOPED_TRACE(mesh->name);
    ASSERT_FALSE(mesh->triangles.empty());
    ASSERT_EQ(mesh->uvs.size(), mesh->vertices.size());
    for (const glm::vec3& v : mesh->vertices) ASSERT_NEAR(glm::length(v), 0.11f, 1e-5f);
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
      const glm::vec3 a = mesh->vertices[mesh->triangles[i]], b = mesh->vertices[mesh->triangles[i + 1]],
                      c = mesh->vertices[mesh->triangles[i + 2]];
      ASSERT_GE(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f)
          << "triangle " << i / 3 << " faces inwards";
    }
  }
}

TEST(BallModelTest, PanelsCoverTheBallLikeARealOne) {
  const auto t = panelBallTexture();
  ASSERT_EQ(t->rgba.size(), static_cast<size_t>(t->width * t->height) * 4);
  // Each row stands for a band of latitude; its share of the sphere shrinks towards the poles.
  double black = 0.0, total = 0.0;
  for (int y = 0; y < t->height; ++y) {
    const double band = std::cos(3.14159265 * ((y + 0.5) / t->height - 0.5));
    for (int x = 0; x < t->width; ++x) {
      total += band;
      if (t->rgba[static_cast<size_t>(y * t->width + x) * 4] < 50) black += band;
    }
  }
  // Twelve pentagons among twenty hexagons cover some 28 % of a real ball.
  EXPECT_GT(black / total, 0.2);
  EXPECT_LT(black / total, 0.36);
}

}  // namespace
}  // namespace sh::content
