#include "content/stadium.h"

#include <gtest/gtest.h>

#include "engine/render/backends/gl_render_backend.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/world_fixture.h"

namespace sh::content {
namespace {

class StadiumTest : public test::WorldTest {};

// One skinned draw for the whole crowd only works while the GPU can take all its bones.
TEST_F(StadiumTest, CrowdIsOneSkinnedMeshWithinTheGpuBoneLimitAndLeavesTheDiceAlone) {
  const auto before = world.random().range(0, 1 << 30);
  world.random().seed(1234);
  GameObject& root = buildStadium(world, "Stadium");
  EXPECT_EQ(world.random().range(0, 1 << 30), before) << "building the stadium drew random numbers";

  Transform* crowd = root.transform().find("CrowdStands");
  ASSERT_NE(crowd, nullptr);
  auto* r = crowd->gameObject().getComponent<SkinnedMeshRenderer>();
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->mesh, nullptr);
  EXPECT_TRUE(r->bones.empty()) << "the crowd's groups are poses, not objects";
  EXPECT_TRUE(crowd->children().empty());
  EXPECT_GT(r->bonePoses.size(), 8u);
  EXPECT_LE(r->bonePoses.size(), static_cast<size_t>(GlRenderBackend::kMaxBones));
  EXPECT_EQ(r->mesh->bindPoses.size(), r->bonePoses.size());
  EXPECT_EQ(r->mesh->colors.size(), r->mesh->vertices.size());
  ASSERT_EQ(r->mesh->boneWeights.size(), r->mesh->vertices.size());
  for (const BoneWeight& w : r->mesh->boneWeights)
    ASSERT_LT(w.index[0], static_cast<int>(r->bonePoses.size()));
  // At rest every group's pose undoes its bind pose: the figures stand where they were made.
  for (size_t i = 0; i < r->bonePoses.size(); ++i)
    EXPECT_EQ(r->bonePoses[i] * r->mesh->bindPoses[i], glm::mat4(1.0f)) << "group " << i;
}

}  // namespace
}  // namespace sh::content
