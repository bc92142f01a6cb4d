/*
 * Checks the geometry that the mesh builders produce, and then the world-space boxes that mesh,
 * sprite and skinned renderers report. The bounds are read straight after transforms, meshes or
 * bones change, with no frame run in between, so they must reflect the state at the call. A
 * skinned renderer takes its box from its bones when it has any, and from its mesh otherwise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/vec_expect.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

using test::expectNear;

TEST(MeshTest, BuildersMakeClosedOutwardFacingShapes) {
  struct Case {
    const char* what;
    std::shared_ptr<Mesh> mesh;
    glm::vec3 size;
  };
  // The plane lies in x and z and the quad in x and y, so each has a size of zero along its third
  // axis.
  const Case cases[] = {
      {"box", Mesh::box({1, 2, 3}), {1, 2, 3}},         {"sphere", Mesh::sphere(0.5f), {1, 1, 1}},
      {"cylinder", Mesh::cylinder(0.5f, 2), {1, 2, 1}}, {"capsule", Mesh::capsule(0.5f, 2), {1, 2, 1}},
      {"plane", Mesh::plane(10, 4), {10, 0, 4}},        {"quad", Mesh::quad(2, 1), {2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Mesh& m = *c.mesh;
    expectNear(m.bounds.size(), c.size, 1e-3f);
    expectNear(m.bounds.center, glm::vec3(0.0f));
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    ASSERT_EQ(m.uvs.size(), m.vertices.size());
    ASSERT_EQ(m.triangles.size() % 3, 0u);
    ASSERT_FALSE(m.triangles.empty());
    for (size_t i = 0; i < m.triangles.size(); i += 3) {
      const uint32_t a = m.triangles[i], b = m.triangles[i + 1], t = m.triangles[i + 2];
      // Checked before the indices are used, as the lines below read vertices and normals through
      // them.
      ASSERT_LT(std::max({a, b, t}), m.vertices.size());
      const glm::vec3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[t] - m.vertices[a]);
      // A triangle with almost no area has no direction, and its dot product of about zero would
      // fail the check below.
      if (glm::length(face) < 1e-9f) continue;
      // The winding agrees with the vertex normals: every face points outwards.
      ASSERT_GT(glm::dot(face, m.normals[a] + m.normals[b] + m.normals[t]), 0.0f) << "triangle " << i / 3;
    }
  }
  EXPECT_EQ(Mesh::quad()->normals[0], glm::vec3(0, 0, -1));  // faces a camera looking along +z
  EXPECT_EQ(Mesh::plane()->normals[0], glm::vec3(0, 1, 0));
}

class RendererBoundsTest : public test::WorldTest {};

TEST_F(RendererBoundsTest, MeshBoundsFollowScaleRotationAndParent) {
  GameObject& parent = world.createObject("parent");
  parent.transform().localScale = {2, 1, 1};
  parent.transform().setPosition({10, 0, 0});
  GameObject& o = world.createObject("box", &parent);
  MeshRenderer& r = o.addComponent<MeshRenderer>(Mesh::box({1, 1, 1}));
  o.transform().localPosition = {0, 1, 0};
  o.transform().localScale = {1, 3, 4};
  Bounds b = r.bounds();
  // The scales multiply to {2, 3, 4}, which gives half sizes of 1, 1.5 and 2. The parent's offset
  // of 10 adds to the child's 1 in y.
  expectNear(b.center, {10, 1, 0});
  expectNear(b.extents, {1, 1.5f, 2});
  // A quarter turn about y swaps what lies across x and z.
  o.transform().setLocalEulerAngles({0, 90, 0});
  b = r.bounds();
  // The child's rotation comes before the parent's scale: the length of 4 along z turns onto x and
  // is then doubled to 8, so half of it is 4.
  expectNear(b.extents, {4, 1.5f, 0.5f});
  // A mesh off its origin moves the box with it.
  auto offset = Mesh::box({1, 1, 1});
  for (glm::vec3& v : offset->vertices) v += glm::vec3(0, 0.5f, 0);
  // Moving vertices by hand leaves the stored bounds as they were until this call.
  offset->recalculateBounds();
  o.transform().setLocalEulerAngles({0, 0, 0});
  r.mesh = offset;
  // The mesh's shift of 0.5 is scaled by 3 in y, hence the 1.5.
  expectNear(r.bounds().center, {10, 1 + 1.5f, 0});

  SpriteRenderer& s = world.createObject("sprite").addComponent<SpriteRenderer>();
  auto tex = std::make_shared<Texture>();
  tex->width = 200;
  tex->height = 50;
  s.sprite = std::make_shared<Sprite>(Sprite{"s", tex});
  s.transform().localScale = {3, 3, 3};
  // 200 by 50 pixels at scale 3 come to 6 by 1.5 units, so 100 pixels make one unit.
  expectNear(s.bounds().size(), {6, 1.5f, 0});
}

TEST_F(RendererBoundsTest, SkinnedBoundsFollowTheBones) {
  GameObject& body = world.createObject("body");
  GameObject& hips = world.createObject("hips", &body);
  GameObject& hand = world.createObject("hand", &body);
  SkinnedMeshRenderer& skin = body.addComponent<SkinnedMeshRenderer>();
  skin.mesh = Mesh::box({1, 2, 1});
  skin.boundsPadding = 0.1f;
  // No bones: the mesh's box at the renderer.
  body.transform().setPosition({0, 0, 5});
  // The padding is not added in this case: the extents are exactly half of the mesh's size.
  expectNear(skin.bounds().center, {0, 0, 5});
  expectNear(skin.bounds().extents, {0.5f, 1, 0.5f});

  skin.bones = {Ref<GameObject>(hips), Ref<GameObject>(hand)};
  hips.transform().setPosition({0, 1, 5});
  hand.transform().setPosition({1.5f, 2, 5});  // a dive stretches the box
  Bounds b = skin.bounds();
  // With bones, the box spans the bone positions and grows by the padding on every side, so x runs
  // from 0 - 0.1 to 1.5 + 0.1. The mesh's own size no longer counts.
  expectNear(b.min(), {-0.1f, 0.9f, 4.9f});
  expectNear(b.max(), {1.6f, 2.1f, 5.1f});
}

}  // namespace
}  // namespace sh
