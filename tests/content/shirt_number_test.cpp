#include "content/shirt_number.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/humanoid.h"
#include "engine/render/mesh.h"

namespace sh::content {
namespace {

struct Print {
  int cellsLeft = 0, cellsRight = 0;  // by each cell's middle, as seen from behind (+x is right)
  bool onTheBack = true, facingOut = true, onTheSpine = true;
};

Print printOf(const Mesh& body) {
  Print p;
  const SubMesh sub = body.subMesh(kNumberSlot);
  for (int t = sub.indexStart; t < sub.indexStart + sub.indexCount; t += 3) {
    glm::vec3 v[3];
    for (int k = 0; k < 3; ++k) {
      const uint32_t i = body.triangles[static_cast<size_t>(t + k)];
      v[k] = body.vertices[i];
      p.onTheBack = p.onTheBack && v[k].z < -0.09f;
      p.onTheSpine = p.onTheSpine && body.boneWeights[i].index[0] == static_cast<int>(Bone::Spine);
    }
    p.facingOut = p.facingOut && glm::cross(v[1] - v[0], v[2] - v[0]).z < 0.0f;
    const float middle = (v[0].x + v[1].x + v[2].x) / 3.0f;
    // Two triangles a cell.
    (middle < 0.0f ? p.cellsLeft : p.cellsRight) += 1;
  }
  p.cellsLeft /= 2;
  p.cellsRight /= 2;
  return p;
}

// A "1" has 8 cells and a "2" or a "5" 11: a number printed back to front or mirrored shows in the counts.
TEST(ShirtNumberTest, ReadsLeftToRightFromBehindOnTheBackOfTheShirt) {
  struct Case {
    const char* number;
    int left, right;
  } const cases[] = {{"12", 8, 11}, {"21", 11, 8}, {"15", 8, 11}, {"123", 8, 11}, {"", 0, 0}, {"ab", 0, 0}};
  for (const Case& c : cases)
    for (const auto& [detail, made] :
         {std::pair{"full", &numberedBodyMesh}, std::pair{"far", &numberedFarBodyMesh}}) {
      SCOPED_TRACE(testing::Message() << c.number << ", " << detail);
      const std::shared_ptr<Mesh> body = made(c.number);
      ASSERT_EQ(body->subMeshCount(), kNumberedSlotCount);
      const Print p = printOf(*body);
      EXPECT_EQ(p.cellsLeft, c.left);
      EXPECT_EQ(p.cellsRight, c.right);
      EXPECT_TRUE(p.onTheBack);
      EXPECT_TRUE(p.facingOut);
      EXPECT_TRUE(p.onTheSpine);
    }
}

// The far body stands in for the full one: the same bones, slots and size, a fraction of the
// vertices (which is all a software rasterizer's vertex stage is paid for).
TEST(ShirtNumberTest, TheFarBodyIsACheaperMeshOnTheSameRigAndSlots) {
  const std::shared_ptr<Mesh> full = numberedBodyMesh("10"), far = numberedFarBodyMesh("10");
  ASSERT_NE(full, far);
  EXPECT_EQ(far->subMeshCount(), full->subMeshCount());
  EXPECT_EQ(far->bindPoses, full->bindPoses);
  EXPECT_LT(far->vertices.size() * 2, full->vertices.size());
  ASSERT_EQ(far->boneWeights.size(), far->vertices.size());
  for (const BoneWeight& w : far->boneWeights) ASSERT_LT(w.index[0], kBoneCount);
  for (int slot = 0; slot < far->subMeshCount(); ++slot)
    EXPECT_GT(far->subMesh(slot).indexCount, 0) << "slot " << slot;
  EXPECT_NEAR(far->bounds.extents.y, full->bounds.extents.y, 0.02f);
  EXPECT_NEAR(far->bounds.center.y, full->bounds.center.y, 0.02f);
}

TEST(ShirtNumberTest, EqualPrintsShareOneMesh) {
  EXPECT_EQ(numberedBodyMesh("7"), numberedBodyMesh(" 7"));
  EXPECT_EQ(numberedBodyMesh("12"), numberedBodyMesh("123"));
  EXPECT_NE(numberedBodyMesh("12"), numberedBodyMesh("21"));
  EXPECT_EQ(numberedFarBodyMesh("7"), numberedFarBodyMesh(" 7"));
  EXPECT_NE(numberedFarBodyMesh("7"), numberedBodyMesh("7"));
}

}  // namespace
}  // namespace sh::content
