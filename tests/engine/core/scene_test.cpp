/*
 * Checks that a scene load waits for the end of the frame, which objects survive it, and how
 * unknown scenes are handled. The fixture registers two scenes and records the name of each one
 * loaded, while Probe notes what it can find when it awakes.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

class Probe : public Component {
 public:
  static int awakes;
  static std::string foundAtAwake;
  void awake() override {
    ++awakes;
    // The scene builder adds the probe before it creates "second", so finding it shows that awake
    // waits until the whole scene is built.
    GameObject* other = world().find("second");
    foundAtAwake = other ? other->name : "";
  }
};
int Probe::awakes = 0;
std::string Probe::foundAtAwake;

class SceneTest : public test::WorldTest {
 protected:
  SceneTest() {
    // Statics outlive a test, so the count must start again from zero.
    Probe::awakes = 0;
    // Registration order gives the build index: "First" is 0.
    world.registerScene("First", [](World& w) {
      w.createObject("first").addComponent<Probe>();
      w.createObject("second");
    });
    world.registerScene("Other", [](World& w) { w.createObject("other"); });
    world.addSceneLoadedHandler([this](const SceneInfo& s, LoadSceneMode) { loaded.push_back(s.name); });
  }
  std::vector<std::string> loaded;
};

TEST_F(SceneTest, LoadHappensAtEndOfFrameAndAwakeSeesWholeScene) {
  world.loadScene("First");
  EXPECT_EQ(world.find("first"), nullptr);
  world.frame(0.016f);
  EXPECT_NE(world.find("first"), nullptr);
  EXPECT_EQ(Probe::foundAtAwake, "second");
  EXPECT_EQ(loaded, (std::vector<std::string>{"First"}));
  EXPECT_EQ(world.activeScene().buildIndex, 0);
}

TEST_F(SceneTest, SurvivorsStayAndOthersGo) {
  world.loadScene(0);
  // Carries out the load without running a frame.
  world.flushPending();
  GameObject* keep = world.find("first");
  world.dontDestroyOnLoad(*keep);
  Ref<GameObject> gone(world.find("second"));
  world.loadScene("Other");
  world.frame(0.016f);
  EXPECT_EQ(world.find("first"), keep);
  EXPECT_FALSE(gone);
  EXPECT_NE(world.find("other"), nullptr);
  EXPECT_EQ(world.activeScene().name, "Other");
  // Surviving a load does not awake a component again.
  EXPECT_EQ(Probe::awakes, 1);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
  world.loadScene("Nowhere");
  world.loadScene(7);
  world.frame(0.016f);
  EXPECT_EQ(log.errors(), 2);
  EXPECT_FALSE(world.activeScene().valid());
}

}  // namespace
}  // namespace sh
