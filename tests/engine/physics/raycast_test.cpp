/*
 * Checks what a ray returns: the nearest collider on its way, subject to range, layers, triggers
 * and whether the collider is enabled. No test here advances the world, so each hit must reflect
 * transforms, layers and enabled states as code last set them.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace sh {
namespace {

using test::PhysicsTest;

TEST_F(PhysicsTest, RayFindsTheNearestSolidColliderAndTriggersOnlyWhenAsked) {
  BoxCollider& near = makeBox({0, 0, 5}, {2, 2, 1}, "Near");
  makeBox({0, 0, 10}, {2, 2, 1}, "Far");
  BoxCollider& zone = makeBox({0, 0, 2}, {2, 2, 1}, "Zone", true);

  auto hit = physics.raycast({0, 0, 0}, {0, 0, 2});  // direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &near);
  // The box spans z = 4.5 to 5.5, and the distance is in world units: 4.5, not 2.25 lengths of the
  // direction given.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

  auto withTriggers = physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, true);
  ASSERT_TRUE(withTriggers);
  EXPECT_EQ(withTriggers->collider, &zone);

  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 4.0f));  // short of it
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 1, 0}));
  // A direction of zero length yields no hit.
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0}));

  near.gameObject().layer = 5;  // a layer the ray does not look at: it goes through to the next
  hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, false, ~(1u << 5));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "Far");
  // Nothing here is on layer 7, so the mask leaves nothing to hit even with triggers asked for.
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, true, 1u << 7));

  near.setEnabled(false);
  hit = physics.raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "Far");
}

TEST_F(PhysicsTest, RaySeesCollidersWhereCodeJustMovedThemAndNamesTheHitPartOfABody) {
  BoxCollider& target = makeBox({0, 0, 5}, {1, 1, 1}, "Target");
  target.transform().localPosition = {3, 0, 5};  // moved this frame, before any step
  auto hit = physics.raycast({3, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &target);

  GameObject& keeper = world.createObject("Keeper");
  keeper.transform().localPosition = {-3, 0, 5};
  GameObject& hand = world.createObject("Hand", &keeper);
  hand.transform().localPosition = {0, 1.5f, 0};
  BoxCollider& body = keeper.addComponent<BoxCollider>();
  SphereCollider& glove = hand.addComponent<SphereCollider>();
  glove.radius = 0.2f;
  keeper.addComponent<Rigidbody>().setKinematic(true);
  // The hand is a child without a body of its own; a ray at y = 1.5 must name its sphere, not the
  // parent's box.
  hit = physics.raycast({-3, 1.5f, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &glove);
  hit = physics.raycast({-3, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &body);
}

}  // namespace
}  // namespace sh
