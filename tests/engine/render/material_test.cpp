/*
 * Checks that the named slots of a material are independent, and that renderers hand out private
 * copies of the materials they are given. Reading material() or materials() swaps a shared
 * material for a copy that the renderer then keeps, while sharedMaterial() returns whatever is in
 * the slot without copying. Cloning an object must keep both the materials and the bone references
 * apart from the original's.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

TEST(MaterialTest, ColourAndTextureSlots) {
  Material m;
  EXPECT_EQ(m.color(), glm::vec4(1.0f));  // "_Color" starts opaque white
  m.setColor({0.2f, 0.4f, 0.6f, 0.5f});
  EXPECT_EQ(m.getColor("_Color"), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
  m.setColor("_EmissionColor", {1, 0, 0, 1});
  EXPECT_EQ(m.getColor("_EmissionColor"), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(m.color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));  // other slots stay apart
  EXPECT_FALSE(m.hasColor("_Missing"));
  // An absent colour reads as transparent black, not as the opaque white that "_Color" starts
  // with.
  EXPECT_EQ(m.getColor("_Missing"), glm::vec4(0.0f));

  auto glove = std::make_shared<Texture>();
  EXPECT_EQ(m.mainTexture(), nullptr);
  m.setTexture("_MainTex", glove);
  EXPECT_EQ(m.mainTexture(), glove);
  auto other = std::make_shared<Texture>();
  // setMainTexture() and the "_MainTex" name reach the same slot.
  m.setMainTexture(other);
  EXPECT_EQ(m.getTexture("_MainTex"), other);
  EXPECT_EQ(m.textures().size(), 1u);  // replaced, not added

  EXPECT_FALSE(m.transparent());
  m.renderMode = RenderMode::Transparent;
  EXPECT_TRUE(m.transparent());
}

class RendererMaterialTest : public test::WorldTest {};

TEST_F(RendererMaterialTest, ChangesThroughMaterialsTouchOnlyThatRenderer) {
  auto shared = std::make_shared<Material>("kit");
  MeshRenderer& a = world.createObject("a").addComponent<MeshRenderer>(Mesh::box(), shared);
  MeshRenderer& b = world.createObject("b").addComponent<MeshRenderer>(Mesh::box(), shared);
  // This has to come before the first material() call, which would put a copy in the slot.
  EXPECT_EQ(a.sharedMaterial(), shared);

  a.material()->setColor({1, 0, 0, 1});
  EXPECT_EQ(a.material()->color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(a.material(), a.material());  // one copy, kept
  EXPECT_EQ(a.sharedMaterial(), a.material());
  EXPECT_EQ(shared->color(), glm::vec4(1.0f));
  EXPECT_EQ(b.sharedMaterial(), shared);

  // Five slots of a player body, painted one by one.
  a.setMaterials({shared, shared, shared, shared, shared});
  const auto& own = a.materials();
  ASSERT_EQ(own.size(), 5u);
  // The five slots were given one and the same material, yet each gets its own copy. If they
  // shared one, slot 3 would end up with the last red, 0.4, instead of its own 0.3.
  for (size_t i = 0; i < own.size(); ++i) own[i]->setColor({0.1f * static_cast<float>(i), 0, 0, 1});
  EXPECT_NE(own[0], own[1]);
  EXPECT_EQ(a.materials()[3]->color().r, 0.3f);
  EXPECT_EQ(shared->color(), glm::vec4(1.0f));

  // Assigning puts the given material in; the next read takes a copy again.
  auto lit = std::make_shared<Material>("lit");
  b.setMaterial(lit);
  EXPECT_EQ(b.sharedMaterial(), lit);
  EXPECT_NE(b.material(), lit);
}

TEST_F(RendererMaterialTest, ClonesGetTheirOwnMaterialsAndBones) {
  GameObject& player = world.createObject("player");
  GameObject& hips = world.createObject("hips", &player);
  GameObject& head = world.createObject("head", &hips);
  SkinnedMeshRenderer& body = player.addComponent<SkinnedMeshRenderer>();
  body.mesh = Mesh::capsule();
  body.bones = {Ref<GameObject>(hips), Ref<GameObject>(head)};
  body.rootBone = Ref<GameObject>(hips);
  body.setMaterial(std::make_shared<Material>());
  body.material()->setColor({0, 0, 1, 1});

  GameObject& copy = world.instantiate(player);
  auto* copyBody = copy.getComponent<SkinnedMeshRenderer>();
  ASSERT_NE(copyBody, nullptr);
  ASSERT_EQ(copyBody->bones.size(), 2u);
  // The bone references must be moved over to the clone's own hierarchy. Left pointing at the
  // original's hips and head, the copy would bend with the wrong player.
  EXPECT_EQ(copyBody->bones[0].get(), &copy.transform().find("hips")->gameObject());
  EXPECT_EQ(copyBody->rootBone.get(), &copy.transform().find("hips")->gameObject());
  EXPECT_EQ(copyBody->bones[1].get(), &copy.transform().find("hips")->find("head")->gameObject());

  // Painted after cloning, so a material still shared between the two would turn the original body
  // yellow as well.
  copyBody->material()->setColor({1, 1, 0, 1});
  EXPECT_EQ(copyBody->material()->color(), glm::vec4(1, 1, 0, 1));
  EXPECT_EQ(body.material()->color(), glm::vec4(0, 0, 1, 1));
}

}  // namespace
}  // namespace sh
