#include "content/stadium.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "content/crowd.h"
#include "engine/render/backends/gl_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/world_fixture.h"

namespace sh::content {
namespace {

class StadiumTest : public test::WorldTest {
 protected:
  std::vector<SkinnedMeshRenderer*> sections(GameObject& root) {
    Transform* crowd = root.transform().find("CrowdStands");
    if (!crowd) return {};
    return crowd->gameObject().getComponentsInChildren<SkinnedMeshRenderer>();
  }
};

// Each section is one skinned draw, which only works while the GPU can take all its bones; its box
// must hold every fan it draws, or the frustum would cull fans in view.
TEST_F(StadiumTest, CrowdSectionsHoldTheirFansWithinTheGpuBoneLimitAndLeaveTheDiceAlone) {
  const auto before = world.random().range(0, 1 << 30);
  world.random().seed(1234);
  GameObject& root = buildStadium(world, "Stadium");
  EXPECT_EQ(world.random().range(0, 1 << 30), before) << "building the stadium drew random numbers";

  const std::vector<SkinnedMeshRenderer*> parts = sections(root);
  ASSERT_EQ(parts.size(), 8u) << "one per end stand, three along each side stand";
  size_t groups = 0, fans = 0;
  for (size_t s = 0; s < parts.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "section " << s);
    const SkinnedMeshRenderer& r = *parts[s];
    ASSERT_NE(r.mesh, nullptr);
    EXPECT_TRUE(r.bones.empty()) << "the crowd's groups are poses, not objects";
    EXPECT_FALSE(r.castShadows);
    ASSERT_FALSE(r.bonePoses.empty());
    EXPECT_LE(r.bonePoses.size(), static_cast<size_t>(GlRenderBackend::kMaxBones));
    EXPECT_EQ(r.mesh->bindPoses.size(), r.bonePoses.size());
    EXPECT_EQ(r.mesh->colors.size(), r.mesh->vertices.size());
    ASSERT_EQ(r.mesh->boneWeights.size(), r.mesh->vertices.size());
    // At rest every group's pose undoes its bind pose: the figures stand where they were made.
    for (size_t i = 0; i < r.bonePoses.size(); ++i)
      EXPECT_EQ(r.bonePoses[i] * r.mesh->bindPoses[i], glm::mat4(1.0f)) << "group " << i;
    const Bounds box = r.bounds();
    for (size_t v = 0; v < r.mesh->vertices.size(); ++v) {
      ASSERT_LT(r.mesh->boneWeights[v].index[0], static_cast<int>(r.bonePoses.size()));
      const glm::vec3 p = r.mesh->vertices[v];
      for (const glm::vec3& at : {p, p + glm::vec3(0.0f, 0.4f, 0.0f)})  // at rest and jumping
        ASSERT_TRUE(box.contains(at)) << "vertex " << v << " is outside its section's box";
    }
    groups += r.bonePoses.size();
    fans += r.mesh->vertices.size() / 8;
  }
  EXPECT_EQ(groups, 2u * 8u + 2u * 9u) << "a group of twelve seats, the last one shorter";
  EXPECT_GT(fans, 3000u);
}

// From the match camera only the far end and the far thirds of the side stands are in view.
TEST_F(StadiumTest, TheMatchViewCullsTheSectionsBehindTheCamera) {
  loop.setScreen(1280, 720);
  GameObject& root = buildStadium(world, "Stadium");
  GameObject& eye = world.createObject("Eye");
  eye.transform().setPosition({0.0f, 2.6f, 65.0f});
  eye.transform().lookAt({0.0f, 0.8f, 40.0f});
  Camera& camera = eye.addComponent<Camera>();
  camera.fieldOfView = 40.0f;
  const Frustum frustum = Frustum::fromMatrix(camera.projectionMatrix() * camera.viewMatrix());
  std::vector<bool> seen;
  for (SkinnedMeshRenderer* r : sections(root)) seen.push_back(frustum.intersects(r->bounds()));
  // Behind the goal, the far end, then each side stand from its front-left end on (the left one
  // from behind the goal, the right one from the far end).
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false, true, true, false, false}));
}

// The sky's lowest band is left out from near the grass; from anywhere it is left out, every line
// of sight to its upper edge must run into a stand or its roof.
TEST_F(StadiumTest, TheSkysLowBandIsBehindTheStandsFromWhereverItIsLeftOut) {
  GameObject& root = buildStadium(world, "Stadium");
  auto rendererOf = [&](const char* name) {
    Transform* t = root.transform().find(name);
    return t ? t->gameObject().getComponent<MeshRenderer>() : nullptr;
  };
  MeshRenderer* low = rendererOf("SkyLow");
  ASSERT_TRUE(low && low->hiddenFromWithin);
  using Triangle = std::array<glm::vec3, 3>;
  std::vector<Triangle> walls;
  for (const char* name : {"Stands", "Roof"}) {
    MeshRenderer* r = rendererOf(name);
    ASSERT_TRUE(r) << name;
    const glm::mat4 m = r->transform().localToWorldMatrix();
    const Mesh& mesh = *r->mesh;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      Triangle t;
      for (int k = 0; k < 3; ++k) t[k] = glm::vec3(m * glm::vec4(mesh.vertices[mesh.triangles[i + k]], 1.0f));
      walls.push_back(t);
    }
  }
  auto blocked = [&](glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    for (const Triangle& t : walls) {
      // Moller and Trumbore, for the segment from `from` to `to`.
      const glm::vec3 e1 = t[1] - t[0], e2 = t[2] - t[0], p = glm::cross(d, e2);
      const float det = glm::dot(e1, p);
      if (std::abs(det) < 1e-9f) continue;
      const glm::vec3 s = from - t[0];
      const float u = glm::dot(s, p) / det;
      const glm::vec3 q = glm::cross(s, e1);
      const float v = glm::dot(d, q) / det, at = glm::dot(e2, q) / det;
      if (u >= 0.0f && v >= 0.0f && u + v <= 1.0f && at > 0.0f && at < 1.0f) return true;
    }
    return false;
  };
  // The band's upper edge, its corners and three points between each pair, in the world.
  const Mesh& band = *low->mesh;
  float top = -INFINITY;
  for (uint32_t i : band.triangles) top = std::max(top, band.vertices[i].y);
  ASSERT_GT(top, 1.0f);
  const glm::mat4 skyToWorld = low->transform().localToWorldMatrix();
  std::vector<glm::vec3> edge;
  for (size_t i = 0; i + 2 < band.triangles.size(); i += 3)
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 a = band.vertices[band.triangles[i + k]],
                      b = band.vertices[band.triangles[i + (k + 1) % 3]];
      if (a.y < top - 1e-3f || b.y < top - 1e-3f) continue;
      for (float f : {0.0f, 0.25f, 0.5f, 0.75f})
        edge.push_back(glm::vec3(skyToWorld * glm::vec4(glm::mix(a, b, f), 1.0f)));
    }
  ASSERT_GE(edge.size(), 24u * 4u);
  // The eyes: the corners of the top of the box it is left out from, and its middle.
  const Bounds box = *low->hiddenFromWithin;
  const glm::vec3 lo = glm::vec3(skyToWorld * glm::vec4(box.min(), 1.0f)),
                  hi = glm::vec3(skyToWorld * glm::vec4(box.max(), 1.0f));
  for (const glm::vec3 eye :
       {glm::vec3(lo.x, hi.y, lo.z), glm::vec3(hi.x, hi.y, lo.z), glm::vec3(lo.x, hi.y, hi.z),
        glm::vec3(hi.x, hi.y, hi.z), glm::vec3((lo.x + hi.x) * 0.5f, hi.y, (lo.z + hi.z) * 0.5f)}) {
    int seen = 0;
    for (const glm::vec3& p : edge) seen += blocked(eye, p) ? 0 : 1;
    EXPECT_EQ(seen, 0) << "points of the band seen from " << eye.x << ", " << eye.y << ", " << eye.z;
  }
}

// Colours are painted section by section: every section takes the new teams, and a section's fans
// wear only their own side's shirts (or a neutral one).
TEST_F(StadiumTest, EverySectionWearsTheTeamsItIsPaintedIn) {
  GameObject& root = buildStadium(world, "Stadium");
  const std::vector<SkinnedMeshRenderer*> parts = sections(root);
  ASSERT_FALSE(parts.empty());
  const glm::vec4 home{1.0f, 0.0f, 0.0f, 1.0f}, away{0.0f, 0.0f, 1.0f, 1.0f};
  for (const auto& [h, a] : {std::pair{home, away}, std::pair{away, home}}) {
    SCOPED_TRACE(h == home ? "first teams" : "swapped");
    for (SkinnedMeshRenderer* r : parts) colourCrowd(*r->mesh, h, a);
    std::set<int> sidesSeen;
    for (size_t s = 0; s < parts.size(); ++s) {
      const Mesh& mesh = *parts[s]->mesh;
      int homeShirts = 0, awayShirts = 0;
      for (size_t v = 0; v < mesh.colors.size(); v += 8) {
        const glm::vec4 shirt = mesh.colors[v];
        if (shirt.r > 0.0f && shirt.g == 0.0f && shirt.b == 0.0f) ++(h == home ? homeShirts : awayShirts);
        if (shirt.b > 0.0f && shirt.r == 0.0f && shirt.g == 0.0f) ++(h == home ? awayShirts : homeShirts);
      }
      EXPECT_TRUE(homeShirts == 0 || awayShirts == 0) << "section " << s << " mixes the sides";
      EXPECT_GT(homeShirts + awayShirts, 0) << "section " << s << " took neither team";
      sidesSeen.insert(homeShirts > 0 ? 0 : 1);
    }
    EXPECT_EQ(sidesSeen.size(), 2u);
  }
}

}  // namespace
}  // namespace sh::content
