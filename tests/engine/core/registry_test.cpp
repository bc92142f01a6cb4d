#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

std::vector<std::string>* gEvents = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string label) : label(std::move(label)) {}
  std::string label;
  void log(const char* what) { gEvents->push_back(label + "." + what); }
  void awake() override { log("awake"); }
  void onEnable() override { log("onEnable"); }
  void start() override { log("start"); }
  void fixedUpdate() override { log("fixedUpdate"); }
  void update() override { log("update"); }
  void lateUpdate() override { log("lateUpdate"); }
};

// Inherits every hook from Recorder without declaring one.
class Quiet : public Recorder {
 public:
  using Recorder::Recorder;
};

// Its hook is private.
class Hidden : public Component {
  void update() override { gEvents->push_back("hidden.update"); }
};

// Adds recorders as it starts: to an object before its own, to its own and to one after it.
class Spawner : public Component {
 public:
  GameObject* earlier = nullptr;
  GameObject* later = nullptr;
  void start() override {
    later->addComponent<Recorder>("late");
    earlier->addComponent<Recorder>("early");
    gameObject().addComponent<Recorder>("self");
  }
};

class RegistryTest : public test::WorldTest {
 protected:
  RegistryTest() { gEvents = &events; }
  ~RegistryTest() override { gEvents = nullptr; }
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (Recorder* r : world.findObjectsOfType<Recorder>(true)) out.push_back(r->label);
    return out;
  }
  std::vector<std::string> events;
};

TEST_F(RegistryTest, LookupsAndHooksGoInSceneOrderWhateverTheOrderComponentsCameIn) {
  GameObject& a = world.createObject("a");
  GameObject& b = world.createObject("b");
  GameObject& c = world.createObject("c");
  c.addComponent<Recorder>("c");
  b.addComponent<Hidden>();
  b.addComponent<Quiet>("b");
  Recorder& first = a.addComponent<Recorder>("a");
  a.addComponent<Recorder>("a2");
  EXPECT_EQ(labels(), (std::vector<std::string>{"a", "a2", "b", "c"}));
  world.frame(0.01f);
  events.clear();
  world.frame(0.01f);  // with the first, one fixed step
  EXPECT_EQ(events,
            (std::vector<std::string>{"a.fixedUpdate", "a2.fixedUpdate", "b.fixedUpdate", "c.fixedUpdate",
                                      "a.update", "a2.update", "hidden.update", "b.update", "c.update",
                                      "a.lateUpdate", "a2.lateUpdate", "b.lateUpdate", "c.lateUpdate"}));

  const struct {
    const char* what;
    void (*change)(GameObject& a, GameObject& b, Recorder& first, World& w);
    const char* found;  // nullptr: none
  } steps[] = {
      {"a disabled component still counts",
       [](GameObject&, GameObject&, Recorder& r, World&) { r.setEnabled(false); }, "a"},
      {"a inactive", [](GameObject& a, GameObject&, Recorder&, World&) { a.setActive(false); }, "b"},
      {"b asked to go", [](GameObject&, GameObject& b, Recorder&, World& w) { w.destroy(b); }, "c"},
      {"b gone, a back",
       [](GameObject& a, GameObject&, Recorder&, World& w) {
         w.flushPending();
         a.setActive(true);
       },
       "a"},
  };
  for (const auto& s : steps) {
    s.change(a, b, first, world);
    Recorder* r = world.findObjectOfType<Recorder>();
    ASSERT_NE(r, nullptr) << s.what;
    EXPECT_EQ(r->label, s.found) << s.what;
  }
  EXPECT_EQ(labels(), (std::vector<std::string>{"a", "a2", "c"}));

  // The frame hooks skip the disabled component until it is enabled again.
  events.clear();
  world.frame(0.01f);
  EXPECT_EQ(events, (std::vector<std::string>{"a2.update", "c.update", "a2.lateUpdate", "c.lateUpdate"}));
  first.setEnabled(true);
  events.clear();
  world.frame(0.01f);  // a fixed step again
  EXPECT_EQ(events, (std::vector<std::string>{"a.fixedUpdate", "a2.fixedUpdate", "c.fixedUpdate", "a.update",
                                              "a2.update", "c.update", "a.lateUpdate", "a2.lateUpdate",
                                              "c.lateUpdate"}));
}

TEST_F(RegistryTest, ComponentsAddedDuringAWalkWaitAsTheyDidInAWalkOverTheWorld) {
  GameObject& earlier = world.createObject("earlier");
  GameObject& self = world.createObject("self");
  GameObject& later = world.createObject("later");
  Spawner& spawner = self.addComponent<Spawner>();
  spawner.earlier = &earlier;
  spawner.later = &later;
  world.frame(0.02f);  // one fixed step
  // The walk had not reached the later object yet, so its recorder starts at once and takes part in
  // the fixed step; the others wait for the second pass of starts, after the fixed steps.
  EXPECT_EQ(events,
            (std::vector<std::string>{
                "late.awake", "late.onEnable", "early.awake", "early.onEnable", "self.awake", "self.onEnable",
                "late.start", "late.fixedUpdate", "early.start", "self.start", "early.update", "self.update",
                "late.update", "early.lateUpdate", "self.lateUpdate", "late.lateUpdate"}));
}

}  // namespace
}  // namespace sh
