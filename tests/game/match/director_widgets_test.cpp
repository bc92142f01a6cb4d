/*
 * Checks the small pieces around the match screen: the flashing text and fading model, the hard
 * mode caption and the test buttons. The fade and caption tests build just the objects they need
 * in a bare world, whereas the button test runs in the booted game, because its clicks must change
 * scenes and the record.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/toggle.h"
#include "game/match/shot_ind_toggle.h"
#include "tests/game/match/director_scene.h"

namespace sh {
namespace {

class FadeTest : public test::WorldTest {};

// Each sample is taken before its 0.1 s step, so the first shows the state right after the start.
// Ten changes follow, the last at 1.0 s leaving the text shown; the twelfth sample proves that the
// blinking has stopped.
TEST_F(FadeTest, TextFlashBlinksTenTimesInRealTimeAndEndsShown) {
  GameObject& o = world.createObject("Label");
  Text& text = o.addComponent<Text>("GET READY");
  Fade& fade = o.addComponent<Fade>();
  world.time().timeScale = 0.0f;  // paused: the flash goes on
  fade.startRoutine(fade.textFlash(text));
  std::string seen;
  for (int step = 0; step < 12; ++step) {
    seen += text.enabled() ? '1' : '0';
    loop.simulate(0.1);
  }
  EXPECT_EQ(seen, "101010101011");
}

// Each call takes 0.001 off the alpha, and a call that finds a material already at zero or below
// switches the renderer off instead. From 0.0025 three calls pass zero and the fourth switches
// off, although the second material is still nearly opaque.
TEST_F(FadeTest, FadingLowersEveryMaterialThenSwitchesTheRendererOff) {
  struct Case {
    std::vector<float> alphas;
    int callsUntilOff;
  };
  const std::vector<Case> cases = {
      {{0.0f}, 1}, {{0.0005f}, 2}, {{0.0025f, 1.0f}, 4},  // the first transparent material ends it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alphas.front());
    GameObject& o = world.createObject("Model");
    std::vector<std::shared_ptr<Material>> materials;
    for (float a : c.alphas) {
      materials.push_back(std::make_shared<Material>());
      materials.back()->setColor({0.2f, 0.4f, 0.6f, a});
    }
    MeshRenderer& r = o.addComponent<MeshRenderer>(std::make_shared<Mesh>());
    r.setMaterials(materials);
    Fade& fade = o.addComponent<Fade>();
    int calls = 0;
    // The limit of 10 keeps a renderer that never goes off from hanging the test.
    while (r.enabled() && calls < 10) {
      fade.Fading();
      ++calls;
    }
    EXPECT_EQ(calls, c.callsUntilOff);
    const glm::vec4 first = r.materials().front()->color();
    EXPECT_EQ(glm::vec3(first), glm::vec3(0.2f, 0.4f, 0.6f));
  }
  GameObject& o = world.createObject("Opaque");
  auto m = std::make_shared<Material>();
  MeshRenderer& r = o.addComponent<MeshRenderer>(std::make_shared<Mesh>(), m);
  o.addComponent<Fade>().Fading();
  // Read through the renderer, since fading gives it a material of its own and `m` keeps its
  // alpha.
  EXPECT_FLOAT_EQ(r.materials().front()->color().a, 0.999f);
  EXPECT_FLOAT_EQ(m->color().a, 1.0f) << "a shared material is left alone";
  EXPECT_TRUE(r.enabled());
}

TEST_F(FadeTest, HardModeCaptionFollowsTheToggle) {
  for (bool storedOn : {false, true}) {
    SCOPED_TRACE(storedOn);
    const std::string scene = storedOn ? "IntroOn" : "IntroOff";
    world.registerScene(scene, [storedOn](World& w) {
      GameObject& o = w.createObject("ShotIndicatorToggle");
      // Set without notifying, so the first caption cannot come from a change event; the click and
      // setIsOn below test that path.
      o.addComponent<Toggle>().setIsOnWithoutNotify(storedOn);
      o.addComponent<ShotIndToggle>().toggleText = w.createObject("Label", &o).addComponent<Text>();
    });
    world.loadScene(scene);
    world.flushPending();
    Toggle& toggle = *world.find("ShotIndicatorToggle")->getComponent<Toggle>();
    Text& caption = *world.find("Label")->getComponent<Text>();
    // Right from its creation, before any change.
    EXPECT_EQ(caption.text, storedOn ? "HARD MODE: ON (DOUBLE CREDITS!)" : "HARD MODE: OFF (TARGET VISIBLE)");
    toggle.click();
    EXPECT_EQ(caption.text, storedOn ? "HARD MODE: OFF (TARGET VISIBLE)" : "HARD MODE: ON (DOUBLE CREDITS!)");
    toggle.setIsOn(storedOn);
    EXPECT_EQ(caption.text, storedOn ? "HARD MODE: ON (DOUBLE CREDITS!)" : "HARD MODE: OFF (TARGET VISIBLE)");
  }
}

class TestButtonsTest : public test::DirectorTest {};

// Both buttons count the current shot before leaving, 4 to 5 and then 5 to 6. Reset enters
// "Action" again, hence the second log entry.
TEST_F(TestButtonsTest, ResetSkipsToTheNextShotOthersEndTheMatch) {
  record().shotNum = 4;
  enterAction();
  object("ResetButton").getComponent<Button>()->click();
  loop.runFrames(2);
  EXPECT_EQ(world.activeScene().name, "Action");
  EXPECT_EQ(record().shotNum, 5);
  EXPECT_EQ(log.count("START ACTION"), 2);

  // Looked up only now, because the reset has rebuilt the scene and its buttons.
  object("EndMatchButton").getComponent<Button>()->click();
  loop.runFrames(1);
  EXPECT_EQ(world.activeScene().name, "Match Result");
  EXPECT_EQ(record().shotNum, 6);
}

}  // namespace
}  // namespace sh
