/*
 * Checks that the world poses a Transform caches stay in step with the local channels they derive
 * from. uncachedWorld() works out the reference matrix by walking up the parents, and
 * expectPoseMatches() compares it with the matrix, position, rotation and scale that the transform
 * reports. Each comparison also reads the poses, which fills the caches, so the next change has
 * something stale to leave behind. The fixture's chain of root, mid and leaf, with other beside
 * it, lets a change above an object be checked below it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "engine/core/world.h"
#include "tests/support/vec_expect.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

// The world matrix worked out from scratch, from the local channels up the parents.
glm::mat4 uncachedWorld(const Transform& t) {
  // Scale applies first, then rotation, then translation; another order would give a different
  // matrix.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition.get()) *
                          glm::toMat4(t.localRotation.get()) *
                          glm::scale(glm::mat4(1.0f), t.localScale.get());
  return t.parent() ? uncachedWorld(*t.parent()) * local : local;
}

void expectPoseMatches(const Transform& t, const std::string& what) {
  const glm::mat4 want = uncachedWorld(t);
  const glm::mat4 got = t.localToWorldMatrix();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      ASSERT_NEAR(got[c][r], want[c][r], 1e-4f) << what << " " << t.gameObject().name;
  const glm::vec3 p = t.position();
  EXPECT_NEAR(p.x, want[3].x, 1e-4f) << what;
  EXPECT_NEAR(p.y, want[3].y, 1e-4f) << what;
  EXPECT_NEAR(p.z, want[3].z, 1e-4f) << what;
  // Rotation and scale are cached apart from the matrix; their product must agree with it.
  const glm::mat4 rs = glm::toMat4(t.rotation()) * glm::scale(glm::mat4(1.0f), t.lossyScale());
  // This holds only without shear. An uneven scale above a rotated child produces a matrix that no
  // rotation times scale can match, so poses passed here must avoid that combination.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(rs[c][r], want[c][r], 1e-4f) << what << " rotation and scale";
}

class TransformCacheTest : public test::WorldTest {
 protected:
  TransformCacheTest()
      : root(world.createObject("root")),
        mid(world.createObject("mid", &root)),
        leaf(world.createObject("leaf", &mid)),
        other(world.createObject("other")) {
    mid.transform().localPosition = {1, 0, 0};
    leaf.transform().localPosition = {0, 2, 0};
    other.transform().localPosition = {0, 0, 5};
  }
  void expectAllMatch(const std::string& what) {
    for (GameObject* g : {&root, &mid, &leaf, &other}) expectPoseMatches(g->transform(), what);
  }
  // Members are initialized in the order declared here, whatever the constructor lists. root must
  // come before mid and mid before leaf, because each is passed as the parent of the next.
  GameObject& root;
  GameObject& mid;
  GameObject& leaf;
  GameObject& other;
};

TEST_F(TransformCacheTest, EveryChangeAboveAnObjectReachesItsWorldPose) {
  const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  // The changes build on one another and run in this order. They cover plain assignment to a
  // channel as well as the methods, since either must reach the objects below.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"root moved",
       [&] {
         root.transform().localPosition = {3, 0, 0};
       }},
      {"root turned", [&] { root.transform().localRotation = quarterTurn; }},
      {"root scaled",
       [&] {
         root.transform().localScale = {2, 2, 2};
       }},
      {"mid moved by setPosition",
       [&] {
         mid.transform().setPosition({0, 1, 0});
       }},
      {"mid turned by rotate",
       [&] {
         mid.transform().rotate({0, 0, 45});
       }},
      {"leaf moved",
       [&] {
         leaf.transform().localPosition = {0, 0, 1};
       }},
      {"mid under other, keeping the world pose", [&] { mid.transform().setParent(&other.transform()); }},
      {"other moved, carrying mid",
       [&] {
         other.transform().translate({0, -1, 0});
       }},
      {"mid back under root, keeping the local pose",
       [&] { mid.transform().setParent(&root.transform(), false); }},
      {"root turned again",
       [&] {
         root.transform().setEulerAngles({10, 20, 30});
       }},
      {"leaf to the top", [&] { leaf.transform().setParent(nullptr); }},
  };
  // Fills the caches before the first change; without it, that change would have nothing to
  // invalidate.
  expectAllMatch("at first");
  for (const auto& c : changes) {
    c.change();
    // Cached and fresh values are compared for the present channels, so this does not show whether
    // setParent() kept the pose its label mentions.
    expectAllMatch(c.what);
  }
}

TEST_F(TransformCacheTest, WorldConversionsFollowAMovedParent) {
  EXPECT_EQ(leaf.transform().position(), glm::vec3(1, 2, 0));  // fills the caches
  root.transform().localPosition = {10, 0, 0};
  EXPECT_EQ(leaf.transform().position(), glm::vec3(11, 2, 0));
  EXPECT_EQ(leaf.transform().transformPoint({0, 1, 0}), glm::vec3(11, 3, 0));
  test::expectNear(leaf.transform().inverseTransformPoint({11, 3, 0}), {0, 1, 0});
  // mid now stands at (11, 0, 0), so reaching the world origin takes a local x of -11.
  leaf.transform().setPosition({0, 0, 0});  // through the parent's inverse, which must be fresh too
  test::expectNear(leaf.transform().localPosition, {-11, 0, 0});
  root.transform().localScale = {2, 1, 1};
  EXPECT_EQ(leaf.transform().lossyScale(), glm::vec3(2, 1, 1));
  test::expectNear(leaf.transform().position(), {-10, 0, 0});  // 10 + 2 * (1 - 11)
}

TEST_F(TransformCacheTest, ACloneKeepsThePoseOfItsOriginal) {
  root.transform().localRotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
  const glm::vec3 before = leaf.transform().position();
  // The turn about x takes leaf from (1, 2, 0) to about (1, 1.73, 1). The copy has no parent, so
  // its own channels must take over root's rotation.
  GameObject& copy = world.instantiate(mid);  // to the top, at the original's world pose
  Transform& copiedLeaf = *copy.transform().find("leaf");
  expectPoseMatches(copiedLeaf, "clone");
  EXPECT_NEAR(glm::distance(copiedLeaf.position(), before), 0.0f, 1e-5f);
  // Moves the copy's top object from (1, 0, 0) to the origin, which must also refresh the pose of
  // the leaf below it.
  copy.transform().localPosition = {0, 0, 0};
  expectPoseMatches(copiedLeaf, "clone moved");
  expectPoseMatches(leaf.transform(), "original untouched");
}

}  // namespace
}  // namespace sh
