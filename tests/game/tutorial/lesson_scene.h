/*
 * Gives lesson tests a small world of their own: the constructor loads a persistent scene once,
 * and enter() then builds a canvas with the lesson card under one of two scene names. The wanted
 * lesson travels through sceneMode, which the registered builder reads while the scene is being
 * built. The helpers that look at the card work on the lesson found by the latest enter(), so a
 * test calls that first.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/register_content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_env.h"
#include "engine/platform/headless_loop.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/tutorial/tutorial.h"
#include "scenes/action_scene_parts.h"
#include "scenes/scene_builders.h"
#include "scenes/screen_canvas.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// The match's lesson card on a screen canvas, in the match scene ("Action") and in another scene
// ("Practice"), with the real persistent manager; `sceneMode` is the lesson the scene sets.
class LessonTest : public ::testing::Test {
 protected:
  LessonTest() : loop(world) {
    Log::setStderr(false);
    AppEnv::configure(dir.path());
    registerContent();
    world.registerScene("Boot", [](World& w) { buildPersistentManager(w); });
    for (const char* name : {"Action", "Practice"})
      world.registerScene(name, [this](World& w) {
        action::Scene s;
        s.canvas = &makeScreenCanvas(w, "Canvas");
        action::buildTutorial(w, s);
        w.find("Tutorial")->getComponent<Tutorial>()->tutMode = sceneMode;
      });
    world.loadScene("Boot");
    world.flushPending();
    loop.runFrames(1);
  }
  ~LessonTest() override {
    AppEnv::shutdown();
    Log::setStderr(true);
  }

  PauseManagerPersistent& record() { return *PauseManagerPersistent::Instance(); }
  /// Loads `scene` and runs its first frame, in which the lesson starts.
  Tutorial& enter(const char* scene, const std::string& mode = "") {
    // Has to be set before the load, because the scene builder copies it into the card's tutMode.
    sceneMode = mode;
    world.loadScene(scene);
    world.flushPending();
    lesson_ = world.find("Tutorial")->getComponent<Tutorial>();
    loop.runFrames(1);
    return *lesson_;
  }
  Tutorial& lesson() { return *lesson_; }
  std::string headline() { return lesson_->tutText->text; }
  bool targetShown() { return lesson_->tutTarget->getComponent<Image>()->enabled(); }
  bool pressing() { return lesson_->tutPointerSprite->sprite == lesson_->tutPointerSprites[1]; }
  glm::vec2 local(const Ref<GameObject>& o) {
    o->getComponent<RectTransform>()->sync();
    return {o->transform().localPosition.get().x, o->transform().localPosition.get().y};
  }

  // Declared first so that it outlives the world and the loop; members are destroyed in reverse
  // order.
  TempDir dir;
  World world;
  HeadlessLoop loop;
  LogCapture log;
  std::string sceneMode;

 private:
  // Null until the first enter(); it belongs to the scene entered last and is dereferenced
  // unchecked by the helpers.
  Tutorial* lesson_ = nullptr;
};

}  // namespace sh::test
