/*
 * Checks which objects hear about a touch, how often, and with what data. Tests build boxes and
 * balls, put recorders on the sides of interest, step the world and then compare the recorded
 * lists. Recorders have to be in place before the stepping starts, since they only keep what is
 * called while they exist. Solid pairs end up in the collision list, pairs with a trigger in the
 * entered and exited lists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/physics_fixture.h"

namespace sh {
namespace {

using test::ContactRecorder;
using test::PhysicsTest;

TEST_F(PhysicsTest, CollisionEnterFiresOnceOnBothSidesWithContactPoints) {
  BoxCollider& floor = makeFloor();
  Rigidbody& ball = makeBall({0, 1, 0});
  Collider& ballCollider = *ball.getComponent<Collider>();
  ContactRecorder& onBall = recorderOn(ball);
  ContactRecorder& onFloor = recorderOn(floor);
  loop.simulate(3.0);  // lands and comes to rest

  ASSERT_EQ(onBall.collisions.size(), 1u);
  ASSERT_EQ(onFloor.collisions.size(), 1u);
  const Collision& fromBall = onBall.collisions[0];
  EXPECT_EQ(fromBall.collider.get(), &floor);
  EXPECT_EQ(fromBall.gameObject, &floor.gameObject());
  EXPECT_FALSE(fromBall.rigidbody);
  // Relative velocity is the other side's minus one's own: the floor's 0 minus the ball's roughly
  // -4.2 m/s after falling 0.89 m, so it is positive on the ball's side.
  EXPECT_GT(fromBall.relativeVelocity.y, 3.0f);  // the floor comes up at the falling ball
  ASSERT_FALSE(fromBall.contacts.empty());
  for (const ContactPoint& p : fromBall.contacts) {
    EXPECT_EQ(p.thisCollider, &ballCollider);
    EXPECT_EQ(p.otherCollider, &floor);
    // The normal points from the other collider towards this one: up for the ball, and down in the
    // floor's copy of the same contact.
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    EXPECT_LE(p.separation, 0.02f);
  }

  const Collision& fromFloor = onFloor.collisions[0];
  EXPECT_EQ(fromFloor.collider.get(), &ballCollider);
  EXPECT_EQ(fromFloor.rigidbody.get(), &ball);
  EXPECT_EQ(fromFloor.gameObject, &ball.gameObject());
  EXPECT_EQ(fromFloor.relativeVelocity, -fromBall.relativeVelocity);
  ASSERT_EQ(fromFloor.contacts.size(), fromBall.contacts.size());
  EXPECT_NEAR(fromFloor.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(fromFloor.contacts[0].thisCollider, &floor);

  EXPECT_NEAR(ball.transform().position().y, 0.11f, 0.01f);  // resting on top, not sunk
}

TEST_F(PhysicsTest, EachColliderOfABodyReportsItsOwnContactToTheBodysObject) {
  makeFloor();
  GameObject& body = world.createObject("Body");
  body.transform().localPosition = {0, 1, 0};
  GameObject& left = world.createObject("Left", &body);
  left.transform().localPosition = {-1, 0, 0};
  GameObject& right = world.createObject("Right", &body);
  right.transform().localPosition = {1, 0, 0};
  SphereCollider& l = left.addComponent<SphereCollider>();
  SphereCollider& r = right.addComponent<SphereCollider>();
  l.radius = r.radius = 0.25f;
  Rigidbody& rb = body.addComponent<Rigidbody>();
  // Rotation is frozen so that both spheres stay level, touch down together and come to rest one
  // radius, 0.25, above the floor.
  rb.setFreezeRotation(true);
  ContactRecorder& onBody = body.addComponent<ContactRecorder>();
  ContactRecorder& onLeft = left.addComponent<ContactRecorder>();
  loop.simulate(2.0);

  ASSERT_EQ(onBody.collisions.size(), 2u);
  // The body's object has no collider of its own, yet it gets one collision per child; the indices
  // rely on the left sphere being reported first.
  EXPECT_EQ(onBody.collisions[0].contacts.at(0).thisCollider, &l);
  EXPECT_EQ(onBody.collisions[1].contacts.at(0).thisCollider, &r);
  ASSERT_EQ(onLeft.collisions.size(), 1u);  // only what touched it
  EXPECT_EQ(onLeft.collisions[0].contacts.at(0).thisCollider, &l);
  EXPECT_EQ(l.attachedRigidbody(), &rb);
  EXPECT_NEAR(left.transform().position().y, 0.25f, 0.01f);
  EXPECT_NEAR(right.transform().position().y, 0.25f, 0.01f);
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitOnceAndNeverPushes) {
  BoxCollider& zone = makeBox({0, 5, 0}, {2, 2, 2}, "Zone", true);
  Rigidbody& ball = makeBall({0, 8, 0});
  // The reference ball falls the same way 10 m to the side of the zone, so exact equality at the
  // end shows that the trigger changed nothing.
  Rigidbody& reference = makeBall({10, 8, 0}, 0.11f, 0.43f, "Reference");
  ContactRecorder& onBall = recorderOn(ball);
  ContactRecorder& onZone = recorderOn(zone);
  // Falling for 1.5 s covers about 11 m, from y = 8 down past the zone's lower face at 4, which
  // the exit needs.
  loop.simulate(1.5);

  ASSERT_EQ(onBall.entered.size(), 1u);
  EXPECT_EQ(onBall.entered[0].get(), &zone);
  ASSERT_EQ(onBall.exited.size(), 1u);
  ASSERT_EQ(onZone.entered.size(), 1u);
  EXPECT_EQ(onZone.entered[0].get(), ball.getComponent<Collider>());
  EXPECT_EQ(onZone.exited.size(), 1u);
  EXPECT_TRUE(onBall.collisions.empty());
  EXPECT_EQ(ball.velocity(), reference.velocity());
  EXPECT_EQ(ball.transform().position().y, reference.transform().position().y);
}

// The mover goes through the other object by code: its transform is set every frame.
TEST_F(PhysicsTest, TriggersFireForPairsMovedByCodeWhenOneSideHasABody) {
  struct Case {
    const char* name;
    bool moverTrigger;
    bool moverKinematicBody;
    bool restDynamicBody;  // the one standing still: a resting dynamic ball, else a static collider
    bool fires;
  };
  const Case cases[] = {
      {"kinematic solid through static trigger", false, true, false, true},
      {"kinematic trigger through static solid", true, true, false, true},
      {"animated trigger (no body) onto a resting ball", true, false, true, true},
      {"static solid through static trigger", false, false, false, false},
  };
  float z = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Objects of earlier cases stay in the world, so each case gets its own lane 10 m further
    // along z.
    z += 10.0f;
    BoxCollider& mover = makeBox({-3, 1, z}, {0.3f, 0.3f, 0.3f}, "Mover", c.moverTrigger);
    if (c.moverKinematicBody) mover.gameObject().addComponent<Rigidbody>().setKinematic(true);
    Collider* rest = nullptr;
    if (c.restDynamicBody) {
      Rigidbody& ball = makeBall({0, 1, z}, 0.11f, 0.43f, "Rest");
      ball.setUseGravity(false);
      rest = ball.getComponent<Collider>();
    } else {
      // The standing box is a trigger exactly when the mover is not, so each of these pairs has
      // one trigger and one solid.
      rest = &makeBox({0, 1, z}, {1, 1, 1}, "Rest", !c.moverTrigger);
    }
    ContactRecorder& onMover = recorderOn(mover);
    ContactRecorder& onRest = recorderOn(*rest);
    for (int i = 0; i <= 60; ++i) {
      // The mover is 0.3 m wide and advances 0.1 m a step from x = -3 to 3, so it overlaps what
      // stands at 0 for several steps and is clear of it at the end.
      mover.transform().localPosition = {-3.0f + 0.1f * static_cast<float>(i), 1.0f, z};
      steps(1);
    }
    EXPECT_EQ(onMover.entered.size(), c.fires ? 1u : 0u);
    EXPECT_EQ(onRest.entered.size(), c.fires ? 1u : 0u);
    EXPECT_EQ(onMover.exited.size(), c.fires ? 1u : 0u);
    EXPECT_TRUE(onMover.collisions.empty());
  }
}

// Frame code or animation moves a kinematic trigger once a frame; a long frame's steps must see it
// along the way it went, through the animation's waypoints, not only where the frame left it.
TEST_F(PhysicsTest, KinematicTriggerMovedPastARestingBallInOneFrameIsSeenOnTheWay) {
  struct Case {
    const char* name;
    float frame;
    bool viaWaypoint;  // the way dips through the ball, which lies well off the straight line
    size_t entered;
  };
  const Case cases[] = {
      {"straight through, ten steps", 0.2f, false, 1},
      {"along the waypoint, ten steps", 0.2f, true, 1},
      {"straight through, one step: only where it lands, as ever", Time::kFixedDeltaTime, false, 0},
  };
  float z = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    z += 10.0f;
    const float lineY = c.viaWaypoint ? 1.0f : 0.0f;
    Rigidbody& ball = makeBall({0, 0, z}, 0.11f, 0.43f, "Rest");
    ball.setUseGravity(false);
    GameObject& foot = world.createObject("Foot");
    foot.transform().localPosition = {-1.0f, lineY, z};
    SphereCollider& toe = foot.addComponent<SphereCollider>();
    // Toe and ball touch within 0.12 + 0.11 = 0.23 m. Ten steps over the straight 2 m way are 0.2
    // m each, so some end inside that distance; a single step lands at x = 1, far outside it.
    toe.radius = 0.12f;
    toe.isTrigger = true;
    foot.addComponent<Rigidbody>().setKinematic(true);
    ContactRecorder& onFoot = recorderOn(toe);
    // One step at the start pose comes first, so that the way covered in the long frame begins at
    // x = -1.
    steps(1);
    if (c.viaWaypoint) {
      foot.transform().localPosition = {0.0f, 0.0f, z};
      // The waypoint stands for the pose the foot has now, so that pose is set before this call
      // and the end pose after it.
      world.animationWaypoint();
    }
    foot.transform().localPosition = {1.0f, lineY, z};
    world.frame(c.frame);
    EXPECT_EQ(onFoot.entered.size(), c.entered);
    EXPECT_EQ(onFoot.exited.size(), c.entered);
    EXPECT_EQ(ball.transform().position(), glm::vec3(0, 0, z));
  }
}

TEST_F(PhysicsTest, IgnoredPairNeitherCollidesNorReports) {
  BoxCollider& floor = makeFloor();
  Rigidbody& ball = makeBall({0, 1, 0});
  Rigidbody& other = makeBall({3, 1, 0}, 0.11f, 0.43f, "Other");
  Collider& ballCollider = *ball.getComponent<Collider>();
  physics.ignoreCollision(ballCollider, floor);
  EXPECT_TRUE(physics.isIgnoringCollision(floor, ballCollider));
  ContactRecorder& onBall = recorderOn(ball);
  ContactRecorder& onFloor = recorderOn(floor);
  loop.simulate(1.0);
  EXPECT_LT(ball.transform().position().y, -1.0f);
  EXPECT_NEAR(other.transform().position().y, 0.11f, 0.01f);  // everyone else still lands
  EXPECT_TRUE(onBall.collisions.empty());
  EXPECT_EQ(onFloor.collisions.size(), 1u);

  // Mended again while deep in the floor: the ball is pushed out and the contact is reported.
  physics.ignoreCollision(ballCollider, floor, false);
  ball.setPosition({0, -0.3f, 0});
  ball.setVelocity({0, 0, 0});
  steps(3);
  EXPECT_FALSE(physics.isIgnoringCollision(floor, ballCollider));
  EXPECT_EQ(onBall.collisions.size(), 1u);
}

TEST_F(PhysicsTest, DisabledOrInactiveColliderLeavesTheWorldAndComesBack) {
  BoxCollider& floor = makeFloor();
  Rigidbody& ball = makeBall({0, 0.5f, 0});
  loop.simulate(1.0);
  ASSERT_NEAR(ball.transform().position().y, 0.11f, 0.01f);

  floor.setEnabled(false);
  // After 0.3 s of free fall the ball is about 0.44 m lower, which also shows that a ball at rest
  // starts moving once its support is gone.
  loop.simulate(0.3);
  EXPECT_LT(ball.transform().position().y, -0.1f);

  floor.setEnabled(true);
  ball.setPosition({0, 0.5f, 0});
  ball.setVelocity({0, 0, 0});
  loop.simulate(1.0);
  EXPECT_NEAR(ball.transform().position().y, 0.11f, 0.01f);

  floor.gameObject().setActive(false);
  loop.simulate(0.3);
  EXPECT_LT(ball.transform().position().y, -0.1f);
  floor.gameObject().setActive(true);
  ball.setPosition({0, 0.5f, 0});
  loop.simulate(1.0);
  EXPECT_NEAR(ball.transform().position().y, 0.11f, 0.01f);
}

TEST_F(PhysicsTest, FastBallDoesNotTunnelThroughAThinWall) {
  struct Case {
    CollisionDetectionMode mode;
    bool stopped;
  };
  // Discrete detection lets it through: it shows the set-up is a real tunnelling case.
  for (const Case c :
       {Case{CollisionDetectionMode::Continuous, true}, Case{CollisionDetectionMode::Discrete, false}}) {
    const float y = c.stopped ? 0.0f : 20.0f;
    BoxCollider& wall = makeBox({0, y, 5.05f}, {4, 4, 0.1f}, "Wall");
    Rigidbody& ball = makeBall({0, y, 0});
    ball.setUseGravity(false);
    ball.setCollisionDetectionMode(c.mode);
    // At 30 m/s a step covers 0.6 m. Centres at z = 4.8 and then 5.4 leave a ball of radius 0.11
    // entirely before and then entirely behind the wall, which spans 5.0 to 5.1.
    ball.setVelocity({0, 0, 30});
    ContactRecorder& onWall = recorderOn(wall);
    steps(30);
    EXPECT_EQ(ball.transform().position().z < 5.0f, c.stopped);
    EXPECT_EQ(onWall.collisions.size(), c.stopped ? 1u : 0u);
  }
}

TEST_F(PhysicsTest, FastBallCrossingASmallTriggerBetweenStepsStillReportsIt) {
  BoxCollider& catchZone = makeBox({0, 0, 3.0f}, {0.3f, 0.3f, 0.1f}, "Catch", true);
  Rigidbody& ball = makeBall({0, 0, 0});
  ball.setUseGravity(false);
  ball.setVelocity({0, 0, 30});
  ContactRecorder& onZone = recorderOn(catchZone);
  ContactRecorder& onBall = recorderOn(ball);
  // Twenty steps cover 12 m, so the ball ends well past the zone and both enter and exit are due;
  // the unchanged speed shows that passing through cost it nothing.
  steps(20);
  EXPECT_GT(ball.transform().position().z, 5.0f);
  EXPECT_EQ(onZone.entered.size(), 1u);
  EXPECT_EQ(onBall.entered.size(), 1u);
  EXPECT_EQ(onBall.exited.size(), 1u);
  EXPECT_NEAR(ball.velocity().z, 30.0f, 1e-4f);
}

TEST_F(PhysicsTest, DestroyingDisablingOrDeactivatingInsideCallbacksIsSafe) {
  BoxCollider& floor = makeFloor();
  BoxCollider& zone = makeBox({0, 1.5f, 0}, {10, 1, 10}, "Zone", true);
  Rigidbody& a = makeBall({-1, 2.5f, 0}, 0.11f, 0.43f, "A");
  Rigidbody& b = makeBall({1, 2.5f, 0}, 0.11f, 0.43f, "B");
  Ref<GameObject> aObject(&a.gameObject());
  Ref<GameObject> bObject(&b.gameObject());
  // Both balls enter the zone in the same step; the first callback tears everything down.
  ContactRecorder& onZone = recorderOn(zone);
  onZone.whenEnters = [&](Collider& other) {
    // The recorder stores the collider before it calls this hook, so the size is 1 on the first
    // call and the teardown runs once.
    if (onZone.entered.size() > 1) return;
    world.destroy(other.gameObject());
    if (bObject) bObject->setActive(false);
    zone.setEnabled(false);
    floor.gameObject().setActive(false);
    // The object was handed to destroy above, yet its collider and body are still used here, so
    // they have to stay usable until the callback is done.
    if (Rigidbody* body = other.attachedRigidbody()) body->setKinematic(true);
  };
  ContactRecorder& onB = recorderOn(b);
  loop.simulate(1.0);
  EXPECT_FALSE(aObject);
  EXPECT_EQ(onZone.entered.size(), 2u);  // both were already touching when the step ended
  EXPECT_TRUE(onB.entered.empty());      // deactivated before its turn
  ASSERT_TRUE(bObject);
  // B comes back into a world whose floor and zone are switched off, which must not log an error.
  bObject->setActive(true);
  loop.simulate(0.5);
  EXPECT_EQ(log.errors(), 0);
}

}  // namespace
}  // namespace sh
