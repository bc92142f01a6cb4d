#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/game_runtime.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_env.h"
#include "engine/platform/headless_loop.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/ads/interstitial_ad.h"
#include "game/appearance/player_colorizing.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"
#include "game/match/action_manager.h"
#include "game/match/ball.h"
#include "game/match/defender.h"
#include "game/match/display_glove.h"
#include "game/match/fade.h"
#include "game/match/shooter.h"
#include "game/match/shot_indicator.h"
#include "services/ads/ad_service.h"
#include "services/ads/ad_units.h"
#include "services/consent/consent_store.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// The whole game booted headless with the real scene builders, walked to the main menu, so that
// the record can be set up and "Action" entered at any shot. The taker is held at his mark once a
// penalty has started: each test kicks when it wants to, with shortened waits.
class DirectorTest : public ::testing::Test {
 protected:
  DirectorTest() : runtime(options()), world(runtime.world()), loop(world) {
    runtime.start();
    loop.runFrames(2);  // the start-up scene leads on to "Main Menu"
    PauseManagerPersistent& m = record();
    m.myTeamIndex = 3;
    m.opponentTeamIndex = 7;
    m.tutorialShown = true;
  }
  ~DirectorTest() override {
    AudioListener::pause = false;
    AudioListener::volume = 1.0f;
    AdService::setMode(AdMode::House);
    AppEnv::shutdown();
    Log::setStderr(true);
  }

  PauseManagerPersistent& record() { return *PauseManagerPersistent::Instance(); }
  ActionManager& director() { return *world.find("ActionManager")->getComponent<ActionManager>(); }
  Ball& ball() { return *world.find("Ball")->getComponent<Ball>(); }
  Text& label(const char* name) { return *object(name).getComponent<Text>(); }
  Animator& taker() { return *director().shooterAnimator; }
  GameObject& object(const std::string& name) {
    GameObject* o = world.find(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  AudioSource& sound(const char* name) { return *object(name).getComponent<AudioSource>(); }

  /// Builds "Action" for the record's current shot; its components are awake, none has started.
  void loadAction() {
    world.loadScene(kActionScene);
    world.flushPending();
  }
  /// Runs the first frame of a loaded "Action" (the set-ups), then holds the taker at his mark.
  void runSetUps() {
    loop.runFrames(1);
    world.find("Shooter")->getComponent<Shooter>()->setEnabled(false);
  }
  void enterAction() {
    loadAction();
    runSetUps();
  }
  /// What the ball does at the kick, with the outcome waits shortened to `wait` seconds.
  void kick(float wait = 0.05f) {
    ActionManager& am = director();
    am.ballKicked = true;
    ball().startRoutine(am.ShooterReaction(wait / 2));
    ball().startRoutine(am.ScoredOrMissed(wait));
  }
  /// A goal by the taker, counted as the ball counts it.
  void takerScores() {
    director().goalScoredInThisShot = true;
    director().shotAnnouncement->text = "GOAL!";
    record().opponentGoals += 1;
    record().consecutiveSaves = 0;
  }
  /// Lamp state: 'G' save image, 'M' goal image, '.' dark, '?' both.
  std::string lamps() {
    std::string out;
    for (int k = 0; k < 10; ++k) {
      GameObject& node = object("ShotNode" + std::to_string(k));
      bool g = node.transform().find("DisplayShot_Goal")->gameObject().getComponent<RawImage>()->enabled();
      bool m = node.transform().find("DisplayShot_Missed")->gameObject().getComponent<RawImage>()->enabled();
      out += g && m ? '?' : g ? 'G' : m ? 'M' : '.';
    }
    return out;
  }

  struct DataDir : TempDir {
    DataDir() {
      Log::setStderr(false);
      AppEnv::configure(path());
      AppEnv::prefs().setInt(ConsentStore::kTermsAcceptedKey, 1);  // straight on to the main menu
    }
  };
  DataDir dir;
  LogCapture log;
  GameRuntime runtime;
  World& world;
  HeadlessLoop loop;

 private:
  static AppOptions options() {
    AppOptions o;
    o.headless = true;
    o.seed = 1234;
    o.testButtons = true;
    return o;
  }
};

}  // namespace sh::test
