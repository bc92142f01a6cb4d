/*
 * Drives a TweenSystem through a test world in quarter-second frames and checks where objects end
 * up, when completion callbacks run and when handles go inactive. A tween is started on an object,
 * its options are chained onto the returned handle, and world.frame() then advances it, so nothing
 * moves between steps. The tests count steps by hand: a one-second tween needs four. The last test
 * also goes through the free functions in the tween namespace, which find the system through
 * TweenSystem::current().
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "tests/support/vec_expect.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

using test::expectNear;

class TweenTest : public test::WorldTest {
 protected:
  TweenTest() { world.addSystem(tweens); }
  // Members of a derived class are destroyed before its base, so the system must leave the world
  // here or the world would outlive a system still registered with it.
  ~TweenTest() override { world.removeSystem(tweens); }
  // A quarter second is exact in binary floating point, so four steps add up to exactly one second
  // and a tween ends on the expected frame.
  void step(float seconds = 0.25f) { world.frame(seconds); }

  TweenSystem tweens;
};

TEST_F(TweenTest, MoveReachesTheWorldTargetAtTheEndAndCompletesOnce) {
  GameObject& board = world.createObject("board");
  board.transform().localPosition = {10, 0, 0};
  // The offset and scaled parent tells world from local targets: the glove starts at world (10, 0,
  // 0), and world (4, 2, 0) is local (-3, 1, 0). Halfway in world space is (7, 1, 0).
  board.transform().localScale = glm::vec3(2.0f);
  GameObject& glove = world.createObject("glove", &board);
  int completed = 0;
  tweens.move(glove, {4, 2, 0}, 1.0f).setOnComplete([&] { ++completed; });
  EXPECT_TRUE(tweens.isTweening(glove));
  step();
  step();
  expectNear(glove.transform().position(), {7, 1, 0});
  step();
  step();
  expectNear(glove.transform().position(), {4, 2, 0});
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tweens.isTweening(glove));
  // A further step past the end shows that the callback does not run again.
  step();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweenTest, EachKindDrivesItsOwnProperty) {
  GameObject& parent = world.createObject("parent");
  parent.transform().localPosition = {0, 5, 0};
  GameObject& a = world.createObject("a", &parent);
  GameObject& b = world.createObject("b", &parent);
  GameObject& c = world.createObject("c", &parent);
  // With the parent at y 5, the world target (1, 1, 1) puts a at local (1, -4, 1), while the same
  // numbers given to moveLocal put b at world (1, 6, 1). Mixing up the two spaces would fail one
  // of the checks.
  tweens.move(a, {1, 1, 1}, 0.5f);
  tweens.moveLocal(b, {1, 1, 1}, 0.5f);
  tweens.scale(c, {0.3f, 0.3f, 1.0f}, 0.5f);
  step();
  step();
  expectNear(a.transform().position(), {1, 1, 1});
  expectNear(b.transform().localPosition, {1, 1, 1});
  expectNear(c.transform().localScale, {0.3f, 0.3f, 1.0f});
  expectNear(c.transform().localPosition, {0, 0, 0});
}

TEST_F(TweenTest, EaseShapesTheWayButNotTheEnd) {
  GameObject& o = world.createObject("o");
  tweens.moveLocal(o, {1, 0, 0}, 1.0f).setEase(Ease::InQuad);
  step();
  step();
  // Half the time has passed, and InQuad squares it: 0.5 * 0.5 = 0.25 of the way.
  EXPECT_FLOAT_EQ(o.transform().localPosition.get().x, 0.25f);
  step();
  step();
  EXPECT_FLOAT_EQ(o.transform().localPosition.get().x, 1.0f);

  struct Case {
    Ease ease;
    float t, want;
  };
  // Values worked out by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, OutQuad at 0.5 is 1 -
  // 0.5 * 0.5 = 0.75, and OutSine at one third is sin(30 degrees) = 0.5.
  const Case cases[] = {{Ease::Linear, 0.3f, 0.3f},    {Ease::InOutQuad, 0.25f, 0.125f},
                        {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::OutQuad, 0.5f, 0.75f},
                        {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutSine, 1.0f / 3.0f, 0.5f},
                        {Ease::OutBounce, 1.0f, 1.0f}, {Ease::InBack, 0.0f, 0.0f}};
  for (const Case& k : cases) EXPECT_NEAR(easeValue(k.ease, k.t), k.want, 1e-5f) << static_cast<int>(k.ease);
  EXPECT_GT(easeValue(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
  EXPECT_LT(easeValue(Ease::InBack, 0.2f), 0.0f);
  // Walks the enum by number up to OutElastic, so an ease added after that one is not covered
  // until the bound changes. The ends are compared exactly: a tween must start and land on its
  // values without rounding error.
  for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
    EXPECT_EQ(easeValue(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_EQ(easeValue(static_cast<Ease>(e), 1.0f), 1.0f);
  }
}

TEST_F(TweenTest, DelayedTweenStartsFromWhereTheObjectThenIs) {
  GameObject& o = world.createObject("o");
  tweens.moveLocal(o, {2, 0, 0}, 1.0f).setDelay(0.5f);
  step();
  EXPECT_EQ(o.transform().localPosition.get().x, 0.0f);
  o.transform().localPosition = {1.0f, 0.0f, 0.0f};  // moved by the game while the tween waits
  step();
  step();  // 0.25 s into the tween
  // Two steps use up the delay and the third is a quarter of the way from 1 to 2, hence 1.25. A
  // start captured when the tween was created would give 0.5 instead.
  EXPECT_FLOAT_EQ(o.transform().localPosition.get().x, 1.25f);
}

TEST_F(TweenTest, CancelStopsAnObjectsTweensWithoutCallbacks) {
  GameObject& glove = world.createObject("glove");
  GameObject& other = world.createObject("other");
  int completed = 0;
  tweens.move(glove, {4, 0, 0}, 1.0f).setOnComplete([&] { ++completed; });
  tweens.scale(glove, {0.3f, 0.3f, 1}, 1.0f).setOnComplete([&] { ++completed; });
  // Adds 10 where the glove's callbacks add 1, so the single counter shows whose callback ran.
  Tween handle = tweens.moveLocal(other, {0, 4, 0}, 0.5f).setOnComplete([&] { completed += 10; });
  step();
  tweens.cancel(glove);
  EXPECT_FALSE(tweens.isTweening(glove));
  EXPECT_TRUE(tweens.isTweening(other));
  for (int i = 0; i < 5; ++i) step();
  // One step of four towards x = 4 was taken before the cancel.
  EXPECT_FLOAT_EQ(glove.transform().position().x, 1.0f);  // stays where it was stopped
  EXPECT_EQ(completed, 10);
  EXPECT_FALSE(handle.active());

  Tween again = tweens.move(glove, {0, 0, 0}, 1.0f).setOnComplete([&] { ++completed; });
  again.cancel();
  again.setOnComplete([&] { completed += 100; });  // too late: nothing to set
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(completed, 10);
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweenSilently) {
  GameObject& glove = world.createObject("glove");
  int completed = 0;
  Tween t = tweens.move(glove, {4, 0, 0}, 0.5f).setOnComplete([&] { ++completed; });
  step();
  world.destroy(glove);
  // Runs well past the 0.25 s that were left, so a callback merely postponed by the destruction
  // would be caught.
  for (int i = 0; i < 4; ++i) step();
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens.count(), 0);
  EXPECT_FALSE(t.active());
  t.setEase(Ease::OutBack);  // a stale handle is harmless
}

TEST_F(TweenTest, TimeScaleZeroHoldsUnlessRealTimeIsAsked) {
  GameObject& game = world.createObject("game");
  GameObject& menu = world.createObject("menu");
  tweens.moveLocal(game, {1, 0, 0}, 1.0f);
  tweens.moveLocal(menu, {1, 0, 0}, 1.0f).setIgnoreTimeScale(true);
  world.time().timeScale = 0.0f;
  step();
  step();
  EXPECT_EQ(game.transform().localPosition.get().x, 0.0f);
  EXPECT_FLOAT_EQ(menu.transform().localPosition.get().x, 0.5f);
  world.time().timeScale = 1.0f;
  step();
  // Only a quarter of the way: the two frames at time scale zero must not have been saved up.
  EXPECT_FLOAT_EQ(game.transform().localPosition.get().x, 0.25f);
}

TEST_F(TweenTest, CompletionMayChainTheNextTween) {
  GameObject& o = world.createObject("o");
  // The five-second fillers are still running when the callback fires, so it adds to a list that
  // is in use. Fifty more additions are plenty to make a growing array move its storage, which
  // would break a reference held across the callback.
  for (int i = 0; i < 20; ++i) tweens.moveLocal(world.createObject("filler"), {0, 1, 0}, 5.0f);
  tweens.scale(o, {2, 2, 2}, 0.25f).setOnComplete([&] {
    // Adding while the system walks its list must not disturb it.
    for (int i = 0; i < 50; ++i) tweens.moveLocal(world.createObject("more"), {0, 1, 0}, 5.0f);
    tweens.scale(o, {1, 1, 1}, 0.5f);
  });
  step();
  // The chained tween has not yet moved the scale in the frame that created it; its half second
  // takes the two steps below.
  expectNear(o.transform().localScale, {2, 2, 2});
  EXPECT_TRUE(tweens.isTweening(o));
  step();
  step();
  expectNear(o.transform().localScale, {1, 1, 1});
}

TEST_F(TweenTest, ConvenienceCallsUseTheWorldsSystem) {
  GameObject& o = world.createObject("o");
  EXPECT_EQ(TweenSystem::current(), &tweens);
  tween::moveLocal(o, {1, 0, 0}, 0.25f);
  EXPECT_TRUE(tween::isTweening(o));
  tween::cancel(o);
  EXPECT_FALSE(tween::isTweening(o));

  world.removeSystem(tweens);
  EXPECT_FALSE(tween::scale(o, {2, 2, 2}, 1.0f).active());
  EXPECT_TRUE(log.contains("No tween system: \"o\" does not move"));
  // Registered again so that the fixture's destructor has something to remove.
  world.addSystem(tweens);
}

}  // namespace
}  // namespace sh
