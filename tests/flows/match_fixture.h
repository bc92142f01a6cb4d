#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/match/action_manager.h"
#include "game/match/target.h"
#include "tests/support/game_fixture.h"

namespace sh::test {

// The whole game booted headless and walked to the first penalty as a player does it.
class MatchTest : public GameTest {
 protected:
  /// Main menu -> team selection -> match intro -> "Action", shot 0, its first frame run.
  void enterFirstPenalty(AppOptions options = {}, int team = 2) {
    boot(options);
    manager().tutorialShown = true;  // no how-to-play panel pausing shot 0
    ASSERT_TRUE(finishFlyIn());
    ASSERT_TRUE(tapUi("PlayButton"));
    manager().myTeamIndex = team;
    manager().NextButtonEnable(true);
    ASSERT_TRUE(tapUi("NextButton"));
    ASSERT_EQ(scene(), "Match Intro");
    ASSERT_TRUE(tapUi("NextButton"));
    ASSERT_EQ(scene(), "Action");
  }

  template <class T>
  T& the(const char* object) {
    GameObject* o = world().find(object);
    EXPECT_NE(o, nullptr) << object;
    T* t = o ? o->getComponent<T>() : nullptr;
    EXPECT_NE(t, nullptr) << object;
    return *t;
  }
  ActionManager& director() { return the<ActionManager>("ActionManager"); }

  /// Once the computer has chosen its aim (the first frame), moves it to (x, y) on the goal plane:
  /// the kick goes there.
  void aimAt(float x, float y) {
    ASSERT_TRUE(loop->runUntil([&] { return !the<Target>("Target").targetActive; }, 10));
    Transform& t = world().find("Target")->transform();
    t.setPosition({x, y, t.position().z});
  }
  /// Runs until the ball is kicked; false if it is not within `seconds`.
  bool runToKick(double seconds = 6.0) {
    return loop->runUntil([&] { return director().ballKicked; }, static_cast<long long>(seconds * 60));
  }
  /// The screen point under which the pointer puts the gloves at `world`.
  glm::vec2 pointerForGloves(const glm::vec3& worldPoint) {
    glm::vec3 s = Camera::main()->worldToScreenPoint(worldPoint);
    return {s.x, s.y - 50.0f};
  }
};

}  // namespace sh::test
