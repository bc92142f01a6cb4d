#include "content/ball_model.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace sh::content {
namespace {

TEST(BallModelTest, RoundOutwardFacingAndAboutAQuarterBlack) {
  const auto mesh = panelBallMesh(0.11f);
  ASSERT_FALSE(mesh->triangles.empty());
  for (const glm::vec3& v : mesh->vertices) ASSERT_NEAR(glm::length(v), 0.11f, 1e-5f);
  float black = 0.0f, total = 0.0f;
  for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
    const glm::vec3 a = mesh->vertices[mesh->triangles[i]], b = mesh->vertices[mesh->triangles[i + 1]],
                    c = mesh->vertices[mesh->triangles[i + 2]];
    const glm::vec3 facing = glm::cross(b - a, c - a);
    ASSERT_GT(glm::dot(facing, a + b + c), 0.0f) << "triangle " << i / 3 << " faces inwards";
    const float area = glm::length(facing);
    total += area;
    if (mesh->colors[mesh->triangles[i]].r < 0.2f) black += area;
  }
  // Twelve pentagons among twenty hexagons cover some 28 % of a real ball.
  EXPECT_GT(black / total, 0.2f);
  EXPECT_LT(black / total, 0.36f);
}

}  // namespace
}  // namespace sh::content
