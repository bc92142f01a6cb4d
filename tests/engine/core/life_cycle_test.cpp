/*
 * Checks when component hooks run, how objects are found and destroyed, and how a clone's handles
 * are redirected. Recorder components append each hook to one shared list, and the tests compare
 * that list with an exact sequence, clearing it between steps so that each comparison covers one
 * action. Linker holds handles in many kinds of places for the clone and refTargets() tests. Two
 * further groups need no recorder and build their own world: the ranges and seeding of the random
 * generator, and lookAt() with awkward up vectors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

// Set by the fixture for the length of one test. Recorder writes through it without a null check,
// so its hooks may run only while it is set.
std::vector<std::string>* gEvents = nullptr;

// Records every hook it receives, prefixed with its label.
class Recorder : public Component {
 public:
  explicit Recorder(std::string label = "r") : label(std::move(label)) {}
  std::string label;
  void log(const char* what) { gEvents->push_back(label + "." + what); }
  void awake() override { log("awake"); }
  void onEnable() override { log("onEnable"); }
  void start() override { log("start"); }
  void fixedUpdate() override { log("fixedUpdate"); }
  void update() override { log("update"); }
  void lateUpdate() override { log("lateUpdate"); }
  void onDisable() override { log("onDisable"); }
  void onDestroy() override { log("onDestroy"); }
};

class LifeCycleTest : public test::WorldTest {
 protected:
  LifeCycleTest() { gEvents = &events; }
  // The base fixture is destroyed after this one, when events is gone and gEvents is null, so
  // tearing down the world must not call a Recorder hook.
  ~LifeCycleTest() override { gEvents = nullptr; }
  std::vector<std::string> events;
};

TEST_F(LifeCycleTest, HooksRunInFrameOrderAndStartOnce) {
  GameObject& o = world.createObject("a");
  o.addComponent<Recorder>();
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable"}));
  events.clear();
  // start was not among the events above: it waits for the first frame and then runs ahead of the
  // fixed step.
  world.frame(0.02f);  // exactly one fixed step
  EXPECT_EQ(events, (std::vector<std::string>{"r.start", "r.fixedUpdate", "r.update", "r.lateUpdate"}));
  events.clear();
  world.frame(0.01f);  // no fixed step this frame
  EXPECT_EQ(events, (std::vector<std::string>{"r.update", "r.lateUpdate"}));
}

TEST_F(LifeCycleTest, DeactivationDisablesAndReactivationEnablesAgain) {
  GameObject& parent = world.createObject("p");
  GameObject& child = world.createObject("c", &parent);
  child.addComponent<Recorder>();
  events.clear();
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(events, (std::vector<std::string>{"r.onDisable"}));
  events.clear();
  // No frame has run since the component was added, so start is still due, yet an inactive object
  // receives neither it nor the updates.
  world.frame(0.02f);
  EXPECT_TRUE(events.empty());
  parent.setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r.onEnable"}));
}

TEST_F(LifeCycleTest, ObjectMadeInactiveAwakesOnFirstActivation) {
  GameObject& o = world.createObject("a");
  o.setActive(false);
  o.addComponent<Recorder>();
  // Adding a component to an inactive object constructs it but calls no hook; awake is held until
  // the object is activated.
  EXPECT_TRUE(events.empty());
  o.setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable"}));
}

TEST_F(LifeCycleTest, DestroyIsDeferredAndHandlesReadNullAfterwards) {
  GameObject& o = world.createObject("a");
  GameObject& child = world.createObject("b", &o);
  Recorder& r = child.addComponent<Recorder>();
  Ref<GameObject> ref(o);
  Ref<Recorder> compRef(r);
  world.frame(0.016f);
  events.clear();
  // Only the parent is destroyed, and the child's component goes with it. Lookups stop finding the
  // object at once, while handles stay set until the frame ends.
  world.destroy(o);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  EXPECT_EQ(world.find("a"), nullptr);
  world.frame(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(compRef);
  // No update is listed, although a frame has run since the request: an object waiting to be
  // destroyed gets no more frame hooks.
  EXPECT_EQ(events, (std::vector<std::string>{"r.onDisable", "r.onDestroy"}));
}

TEST_F(LifeCycleTest, LookupsByNameTagAndType) {
  GameObject& a = world.createObject("Ball");
  a.tag = "ball";
  GameObject& hidden = world.createObject("Ball");
  hidden.setActive(false);
  hidden.addComponent<Recorder>("hidden");
  GameObject& b = world.createObject("Other");
  b.tag = "ball";
  b.addComponent<Recorder>("b");
  EXPECT_EQ(world.find("Ball"), &a);
  EXPECT_EQ(world.findGameObjectsWithTag("ball").size(), 2u);
  // The recorder on the hidden object was added first, so a search that did not skip inactive
  // objects could return it. Passing true below includes them, which gives 2.
  ASSERT_NE(world.findObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(world.findObjectOfType<Recorder>()->label, "b");
  EXPECT_EQ(world.findObjectsOfType<Recorder>(true).size(), 2u);
}

// Handles in every place a component keeps them: members, containers, nested values, captured in
// a listener, and on a class whose Object part does not start it. None is listed by hand.
struct Plain {
  double weight = 1.5;
};
// With Plain as the first base, the Component part does not sit at the start of the object, so a
// pointer to Linker and one to its Component part hold different addresses. Redirecting a handle
// has to allow for that.
class Linker : public Plain, public Component {
 public:
  struct Pair {
    Ref<GameObject> first;
    Ref<Recorder> second;
  };
  Ref<GameObject> inside;
  Ref<GameObject> outside;
  Ref<Recorder> insideComponent;
  Ref<Linker> itself;
  Ref<GameObject> empty;
  Ref<GameObject> dead;
  std::vector<Ref<GameObject>> many;
  // While this is empty its two handles do not exist, so they are not counted among the targets.
  std::optional<Pair> pair;
  // The handle lives in the closure's captured state, which no member of Linker names.
  std::function<GameObject*()> listener;
  int value = 0;
};

TEST_F(LifeCycleTest, CloneCopiesStateAndRemapsEveryReferenceIntoTheCopy) {
  GameObject& outsider = world.createObject("outsider");
  GameObject& gone = world.createObject("gone");
  GameObject& root = world.createObject("template");
  GameObject& part = world.createObject("part", &root);
  GameObject& leaf = world.createObject("leaf", &part);
  part.transform().localPosition = {1, 2, 3};
  Recorder& rec = part.addComponent<Recorder>("part");
  Linker& link = root.addComponent<Linker>();
  link.inside = part;
  link.outside = outsider;
  link.insideComponent = rec;
  link.itself = link;
  link.dead = gone;
  link.many = {leaf, outsider, part};
  link.pair = Linker::Pair{leaf, rec};
  link.listener = [target = Ref<GameObject>(leaf)] { return target.get(); };
  link.value = 7;
  // The frame that follows carries out the destroy, so link.dead already reads null when the copy
  // is made.
  world.destroy(gone);
  loop.runFrames(1);

  // Handles to root, its descendants or their components must lead to the matching copy, while
  // outsider lies outside the copied tree and stays shared.
  GameObject& copy = world.instantiate(root);
  Linker* cl = copy.getComponent<Linker>();
  ASSERT_NE(cl, nullptr);
  EXPECT_EQ(cl->value, 7);
  EXPECT_EQ(cl->weight, 1.5);
  ASSERT_EQ(copy.transform().childCount(), 1);
  GameObject& copiedPart = copy.transform().child(0).gameObject();
  GameObject& copiedLeaf = copiedPart.transform().child(0).gameObject();
  EXPECT_NE(&copiedPart, &part);
  EXPECT_EQ(cl->inside.get(), &copiedPart);
  EXPECT_EQ(cl->outside.get(), &outsider);
  EXPECT_EQ(cl->insideComponent.get(), copiedPart.getComponent<Recorder>());
  EXPECT_EQ(cl->insideComponent->label, "part");
  EXPECT_EQ(cl->itself.get(), cl);
  // Reading a Plain member through the redirected handle would go wrong if the pointer had not
  // been adjusted for the base class offset.
  EXPECT_EQ(cl->itself->weight, 1.5);
  EXPECT_EQ(cl->empty.get(), nullptr);
  EXPECT_EQ(cl->dead.get(), nullptr);
  EXPECT_EQ(cl->many, (std::vector<Ref<GameObject>>{copiedLeaf, outsider, copiedPart}));
  ASSERT_TRUE(cl->pair.has_value());
  EXPECT_EQ(cl->pair->first.get(), &copiedLeaf);
  EXPECT_EQ(cl->pair->second.get(), copiedPart.getComponent<Recorder>());
  EXPECT_EQ(cl->listener(), &copiedLeaf);
  EXPECT_EQ(copiedPart.transform().localPosition, glm::vec3(1, 2, 3));

  // The original keeps its own.
  EXPECT_EQ(link.inside.get(), &part);
  // Calling the original's listener again shows that redirecting the copy's captured handle did
  // not change the one it was copied from.
  EXPECT_EQ(link.listener(), &leaf);
  EXPECT_EQ(link.itself.get(), &link);
}

TEST_F(LifeCycleTest, RefTargetsListWhatAComponentPointsAt) {
  GameObject& a = world.createObject("a");
  GameObject& b = world.createObject("b");
  Linker& link = a.addComponent<Linker>();
  link.inside = b;
  link.many = {a, b};
  // There are eight targets: inside, two from many, and five nulls from outside, insideComponent,
  // itself, empty and dead. Repeats are kept, so b appears twice.
  const std::vector<Object*> targets = link.refTargets();
  EXPECT_EQ(std::count(targets.begin(), targets.end(), &b), 2);
  EXPECT_EQ(std::count(targets.begin(), targets.end(), &a), 1);
  EXPECT_EQ(std::count(targets.begin(), targets.end(), nullptr), 5);  // the empty members; no pair
}

TEST(RandomTest, IntegerRangesAreHalfOpenAndFloatRangesClosed) {
  World world;
  Random& rng = world.random();
  rng.seed(42);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is left out, so the possible values are 3, 4 and 5. The fixed seed makes the
    // 2000 draws the same on each run.
    int v = rng.range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawLow |= v == 3;
    float f = rng.range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow);
  // An empty integer range gives back its lower bound.
  EXPECT_EQ(rng.range(5, 5), 5);
  Random a, b;
  a.seed(9);
  b.seed(9);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

}  // namespace
}  // namespace sh

namespace sh {
namespace {

TEST(TransformTest, LookAtFacesTheTargetEvenWithAnUpAlongTheView) {
  World world;
  Transform& t = world.createObject("eye").transform();
  // The eye stays at the origin, so the normalized target is the expected view direction. The
  // second and third cases put up along the view and the last gives a zero up; in each, the cross
  // product of the two is zero and normalizing it would give NaN.
  struct Case {
    glm::vec3 target, up;
  } cases[] = {
      {{0, 0, 5}, {0, 1, 0}}, {{0, 0, 5}, {0, 0, 1}}, {{0, 5, 0}, {0, 1, 0}}, {{3, 0, 0}, {0, 0, 0}}};
  for (const Case& c : cases) {
    t.lookAt(c.target, c.up);
    glm::vec3 f = t.forward();
    ASSERT_FALSE(std::isnan(f.x) || std::isnan(f.y) || std::isnan(f.z));
    EXPECT_NEAR(glm::dot(f, glm::normalize(c.target)), 1.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace sh
