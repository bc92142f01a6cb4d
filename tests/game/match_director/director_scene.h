/*
 * Builds a world in which the match director can be run without physics. The constructor loads
 * "Boot" for the persistent record; a test then adjusts that record, calls enterAction to build
 * the match scene and run its set-ups, and uses kick to start the outcome routines. Results are
 * read back through the lookup helpers, the lamps string and the captured log. The record carries
 * the shot number and score from one load of "Action" to the next, while the scene's own objects
 * are built anew each time.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/register_content.h"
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
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/ads/interstitial_ad.h"
#include "game/appearance/player_colorizing.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/action_manager.h"
#include "game/match/ball.h"
#include "game/match/defender.h"
#include "game/match/display_glove.h"
#include "game/match/fade.h"
#include "game/match/shot_indicator.h"
#include "game/match/ui_test.h"
#include "scenes/scene_builders.h"
#include "services/ads/ad_units.h"
#include "tests/support/world_fixture.h"

namespace sh::test {

// buildAction puts these three into the scene, and tests can compare against them instead of
// repeating the numbers.
inline constexpr glm::vec4 kGaugeColour{0.2f, 0.8f, 0.3f, 1.0f};
inline constexpr glm::vec3 kMainCameraStart{1.0f, 2.0f, 40.0f};
inline constexpr int kTemplateFloatId = 5;

inline std::shared_ptr<AudioClip> longClip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  // The low rate keeps two minutes of silence at 240,000 bytes a clip, which matters because every
  // sound of every scene load makes its own.
  clip->sampleRate = 1000;
  clip->pcm16.assign(120000, 0);  // two minutes: still playing whenever a test looks
  return clip;
}

// The match scene as far as the director needs it, with the real persistent manager and overlay.
// The ball side is a bare "Ball" whose component is switched off: no physics runs, the outcome
// only reads `caught`.
class DirectorTest : public ::testing::Test {
 protected:
  DirectorTest() : loop(world) {
    Log::setStderr(false);
    // The storage directory is set before any content is registered or scene loaded, so whatever
    // those steps read or write stays in the temporary directory.
    AppEnv::configure(dir.path());
    registerContent();
    // A fixed seed makes the random choices of a test repeat from run to run.
    world.random().seed(1234);
    world.addSystem(tween);
    world.registerScene("Boot", [](World& w) { buildPersistentManager(w); });
    world.registerScene("Action", [this](World& w) { buildAction(w); });
    // The builder runs when the scene is loaded, so a test can still set adInResult after
    // construction, as long as it does so before the match ends.
    world.registerScene("Match Result", [this](World& w) {
      if (adInResult) w.createObject("ResultAds").addComponent<InterstitialAd>();
    });
    // loadScene only asks for the scene and flushPending carries it out. The frame after that must
    // come before record(), which dereferences the persistent instance.
    world.loadScene("Boot");
    world.flushPending();
    loop.runFrames(1);
    PauseManagerPersistent& m = record();
    // The two teams differ, so a mix-up of own and opponent data shows in names and colours.
    m.myTeamIndex = 3;
    m.opponentTeamIndex = 7;
    m.tutorialShown = true;
  }
  ~DirectorTest() override {
    // These settings are static and outlive the fixture, so they are put back for the next test in
    // the same process. The world is a member and still exists while this body runs; it is
    // destroyed after AppEnv::shutdown.
    AudioListener::pause = false;
    AudioListener::volume = 1.0f;
    AdService::setMode(AdMode::House);
    AppEnv::shutdown();
    Log::setStderr(true);
  }

  PauseManagerPersistent& record() { return *PauseManagerPersistent::Instance(); }
  // Looked up on every call, so the result belongs to the scene loaded now. Fetch it again after
  // enterAction rather than keeping the reference, and call it only once "Action" is loaded.
  ActionManager& director() { return *world.find("ActionManager")->getComponent<ActionManager>(); }
  Ball& ball() { return *world.find("Ball")->getComponent<Ball>(); }
  Text& label(const char* name) { return *world.find(name)->getComponent<Text>(); }
  Animator& taker() { return *world.find("TakerModel")->getComponent<Animator>(); }
  GameObject& object(const std::string& name) {
    GameObject* o = world.find(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  AudioSource& sound(const char* name) { return *object(name).getComponent<AudioSource>(); }

  /// Loads "Action" for the record's current shot and runs its first frame (the set-ups).
  void enterAction() {
    world.loadScene("Action");
    world.flushPending();
    loop.runFrames(1);
  }
  /// What the ball does at the kick, with the outcome waits shortened to `wait` seconds.
  void kick(float wait = 0.05f) {
    ActionManager& am = director();
    am.ballKicked = true;
    // The reaction gets half the wait so that it comes before the outcome: by default 0.025 and
    // 0.05 seconds, about one and a half and three frames at 60 a second. Both routines belong to
    // the ball, as in a real shot, although its component is disabled.
    ball().startRoutine(am.ShooterReaction(wait / 2));
    ball().startRoutine(am.ScoredOrMissed(wait));
  }
  /// A goal by the taker, counted as the ball counts it.
  void takerScores() {
    director().goalScoredInThisShot = true;
    director().shotAnnouncement->text = "GOAL!";
    // The player keeps goal, so a goal by the taker counts for the opponent and ends the run of
    // saves.
    record().opponentGoals += 1;
    record().consecutiveSaves = 0;
  }
  /// Lamp state: 'G' save image, 'M' goal image, '.' dark, '?' both.
  std::string lamps() {
    // One character per shot, in order: a first shot with only DisplayShot_Goal lit and a second
    // with only DisplayShot_Missed lit give "GM........".
    std::string out;
    for (int k = 0; k < 10; ++k) {
      GameObject& node = object("ShotNode" + std::to_string(k));
      // Searched below the node, because all ten nodes have children with the same two names and a
      // search of the world could not tell them apart.
      bool g = node.transform().find("DisplayShot_Goal")->gameObject().getComponent<RawImage>()->enabled();
      bool m = node.transform().find("DisplayShot_Missed")->gameObject().getComponent<RawImage>()->enabled();
      out += g && m ? '?' : g ? 'G' : m ? 'M' : '.';
    }
    return out;
  }

  // The order of the members matters. The world is built before the loop that is given it, and in
  // destruction the loop goes first, then the world, then the tween system registered with it, and
  // the directory last.
  TempDir dir;
  TweenSystem tween;
  World world;
  HeadlessLoop loop;
  LogCapture log;
  bool adInResult = false;

 private:
  static Ref<AudioSource> audio(World& w, GameObject& parent, const char* name) {
    AudioSource& s = w.createObject(name, &parent).addComponent<AudioSource>();
    s.clip = longClip(name);
    return s;
  }

  void buildAction(World& w) {
    GameObject& canvas = ui::makeCanvas(w, "ActionCanvas", 1280.0f, 720.0f).gameObject();
    auto text = [&](const char* name, const char* initial, glm::vec2 at) -> Text& {
      return ui::makeText(w, canvas, name, initial, {400.0f, 80.0f}, at);
    };
    GameObject& amObject = w.createObject("ActionManager");
    // The director exists from the start, and its references are filled in as the objects are
    // made. All of them must be set before the first frame, when the set-ups run.
    ActionManager& am = amObject.addComponent<ActionManager>();

    am.shotAnnouncement = text("ShotAnnouncement", "", {0.0f, 200.0f});
    am.shotAnnouncement->gameObject().addComponent<Fade>();
    am.shotAnnouncementSubtitle = text("ShotAnnouncementSubtitle", "SAVE IT!", {0.0f, 140.0f});
    am.team1Name = text("Team1Name", "", {-400.0f, 300.0f});
    am.team2Name = text("Team2Name", "", {400.0f, 300.0f});
    am.displayResult = text("DisplayResult", "", {0.0f, 300.0f});
    ParticleSystem& confetti =
        w.createObject("Confetti", &am.displayResult->gameObject()).addComponent<ParticleSystem>();
    // Off at load, so confetti seen playing was started by the code under test.
    confetti.playOnAwake = false;
    am.shotsLeft = text("ShotsLeft", "", {500.0f, -300.0f});
    am.credits = text("Credits", "", {-500.0f, -300.0f});
    am.credits->gameObject().addComponent<Fade>();
    am.howToShootText = text("HowToShoot", "TAP", {0.0f, -100.0f});
    am.howToSaveText = text("HowToSave", "DRAG", {0.0f, -150.0f});

    GameObject& radial =
        ui::makeRect(w, canvas, "RadialIndicator", {120.0f, 120.0f}, {500.0f, -200.0f}).gameObject();
    Image& gauge = ui::makeImage(w, radial, "LoadingBar", nullptr, {120.0f, 120.0f}, {0.0f, 0.0f});
    gauge.color = kGaugeColour;
    // The director is given the gauge's object, not its Image, and has to fetch the component
    // itself.
    am.loadingBar = gauge.gameObject();

    auto gloveController = std::make_shared<AnimatorController>("glove");
    gloveController->layer().addState("Empty");
    gloveController->layer().addState("DisplayGlove");
    for (int i = 0; i < 3; ++i) {
      GameObject& glove = ui::makeRect(w, canvas, "DisplayGlove" + std::to_string(i), {40.0f, 40.0f},
                                       {-100.0f + 50.0f * i, 240.0f})
                              .gameObject();
      // The gloves carry this tag and ids 0 to 2, stand 50 apart and share one controller, while
      // each has its own Animator and so its own state.
      glove.tag = "displayGlove";
      DisplayGlove& dg = glove.addComponent<DisplayGlove>();
      dg.id = i;
      dg.resultText = am.displayResult;
      glove.addComponent<Animator>(gloveController);
    }

    // One state and no transitions: nothing here uses up the "celebrate" trigger, so a test can
    // still read it, and both integers, after the director has set them.
    auto takerController = std::make_shared<AnimatorController>("taker");
    takerController->addTrigger("celebrate");
    takerController->addInt("radostID");
    takerController->addInt("razocarenjeID");
    takerController->layer().addState("Idle");
    GameObject& shooter = w.createObject("Shooter");
    w.createObject("TakerModel", &shooter).addComponent<Animator>(takerController);

    GameObject& ballObject = w.createObject("Ball");
    ballObject.addComponent<Ball>().setEnabled(false);
    am.theBall = ballObject;

    for (int k = 0; k < 10; ++k) {
      GameObject& node = ui::makeRect(w, canvas, "ShotNode" + std::to_string(k), {30.0f, 30.0f},
                                      {-300.0f + 40.0f * k, -250.0f})
                             .gameObject();
      // The index ties the lamp to its shot, counted from 0. The node and child names must stay as
      // they are, since lamps() finds them by name.
      node.addComponent<ShotIndicator>().idx = k;
      ui::makeRect(w, node, "DisplayShot_Goal", {30.0f, 30.0f}, {0.0f, 0.0f})
          .gameObject()
          .addComponent<RawImage>();
      ui::makeRect(w, node, "DisplayShot_Missed", {30.0f, 30.0f}, {0.0f, 0.0f})
          .gameObject()
          .addComponent<RawImage>();
    }

    GameObject& mainCamera = w.createObject("MainCamera");
    mainCamera.tag = "MainCamera";
    mainCamera.transform().localPosition = kMainCameraStart;
    am.mainCamera = mainCamera.addComponent<Camera>();
    // The two cameras get different fields of view, 50 here and 30 for the target camera, so one
    // cannot pass for the other.
    am.mainCamera->fieldOfView = 50.0f;
    am.targetCamera = w.createObject("TargetCamera").addComponent<Camera>();
    am.targetCamera->fieldOfView = 30.0f;
    VirtualCamera& rig = w.createObject("VirtualCamera").addComponent<VirtualCamera>();
    rig.camera = am.mainCamera;
    am.virtualCamera = rig;
    am.objToFollowByCamera = w.createObject("CameraFocus");

    // The background-player template stays inactive so that only the director touches it.
    GameObject& other = w.createObject("OtherPlayer");
    // Switched off before the components are attached, so none of them is ever on an active object
    // while the scene is built.
    other.setActive(false);
    other.addComponent<PlayerColorizing>().whoAmI = "aiTeam";
    other.addComponent<Defender>().runSpeed = 0.1f;
    auto otherController = std::make_shared<AnimatorController>("other");
    // The parameter gets a known id, so it can be addressed by number as well as by name, and 0.25
    // is the template's starting value.
    otherController->addFloat("Offset", 0.25f).id = kTemplateFloatId;
    otherController->layer().addState("Idle");
    w.createObject("OtherPlayerModel", &other).addComponent<Animator>(otherController);
    am.otherPlayer = other;

    GameObject& sounds = w.createObject("Sounds");
    am.crowd = audio(w, sounds, "Crowd");
    am.ballKick = audio(w, sounds, "BallKick");
    am.netSwoosh = audio(w, sounds, "NetSwoosh");
    am.crowdGoal = audio(w, sounds, "CrowdGoal");
    // Differs from the volume the other sounds are left with, so a change made by the director can
    // be noticed.
    am.crowdGoal->volume = 0.3f;
    am.audienceBoo = audio(w, sounds, "AudienceBoo");
    am.endWhistle = audio(w, sounds, "EndWhistle");
    am.audienceFinalApplause = audio(w, sounds, "AudienceFinalApplause");

    // The full-screen ad, bound to its handlers as the scene binds them.
    GameObject& adObject = w.createObject("InterstitialAd");
    InterstitialAdUnit& unit = adObject.addComponent<InterstitialAdUnit>();
    InterstitialAd& ad = adObject.addComponent<InterstitialAd>();
    // The listeners hold a Ref and test it before use, since the event can still fire after the
    // component is gone.
    Ref<InterstitialAd> adRef(ad);
    unit.onAdLoaded.addPersistentListener([adRef] {
      if (adRef) adRef->InterstitialLoadedOK();
    });
    unit.onAdFailedToLoad.addPersistentListener([adRef] {
      if (adRef) adRef->InterstitialFailedToLoad();
    });
    // Closing the ad and failing to show it lead to the same handler, so the match goes on either
    // way.
    unit.onAdClosed.addPersistentListener([adRef] {
      if (adRef) adRef->InterEndedOrError();
    });
    unit.onAdFailedToShow.addPersistentListener([adRef] {
      if (adRef) adRef->InterEndedOrError();
    });
    ad.mask = ui::makeRect(w, canvas, "AdMask", {1280.0f, 720.0f}, {0.0f, 0.0f}).gameObject();
    Button& next = ui::makeButton(w, canvas, "AfterMatchNextButton", "NEXT", {200.0f, 80.0f}, {500.0f, 0.0f});
    Ref<ActionManager> amRef(am);
    next.onClick.addPersistentListener([amRef] {
      if (amRef) amRef->MatchEnded();
    });
    // Starts hidden and is handed to the ad component below. A click on it ends the match through
    // the director.
    next.gameObject().setActive(false);
    ad.afterMatchNextButton = next.gameObject();
    am.myInterstitialAd = unit;

    Button& reset =
        ui::makeButton(w, canvas, "TestNextShot", "NEXT SHOT", {200.0f, 60.0f}, {-500.0f, 100.0f});
    // The tag sets this button apart from the end-of-match one, which has the same UItest
    // component but no tag.
    reset.gameObject().tag = "Reset";
    reset.gameObject().addComponent<UItest>();
    ui::makeButton(w, canvas, "TestEndMatch", "END", {200.0f, 60.0f}, {-500.0f, 30.0f})
        .gameObject()
        .addComponent<UItest>();
  }
};

}  // namespace sh::test
