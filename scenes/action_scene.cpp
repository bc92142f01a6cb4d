// The match scene, loaded once per penalty: the pitch and goal, the players, the aim point and
// gloves, the screen, and the director wired to all of them.
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/appearance/crowd_motion.h"
#include "game/match/action_manager.h"
#include "game/match/ball.h"
#include "scenes/action_scene_parts.h"
#include "scenes/scene_builders.h"
#include "services/ads/ad_units.h"

namespace sh {

namespace action {

// Hands the finished objects to the ball and to a new ActionManager. It only copies what the Scene
// already holds, so the objects must exist by now; s.ball must carry a Ball, since it is
// dereferenced unchecked.
ActionManager& buildDirector(World& world, Scene& s) {
  Ball& ball = *s.ball->getComponent<Ball>();
  ball.shooter = s.shooter;
  ball.contactWithGoalieAudio = s.gloveContact;
  ball.contactWithBarsAudio = s.postHit;
  ball.missedAudio = s.missed;
  ball.meetingTarget = s.meetingTarget;
  ball.defender1 = s.defenders[0];
  ball.defender2 = s.defenders[1];

  GameObject& director = world.createObject("ActionManager");
  ActionManager& m = director.addComponent<ActionManager>();
  m.howToShootText = s.howToShoot;
  m.howToSaveText = s.howToSave;
  m.shotAnnouncement = s.shotAnnouncement;
  m.shotAnnouncementSubtitle = s.subtitle;
  m.team1Name = s.team1Name;
  m.team2Name = s.team2Name;
  m.displayResult = s.displayResult;
  m.shotsLeft = s.shotsLeft;
  m.credits = s.credits;
  m.crowd = s.crowd;
  m.ballKick = s.ballKick;
  m.netSwoosh = s.netSwoosh;
  m.crowdGoal = s.crowdGoal;
  m.audienceBoo = s.audienceBoo;
  m.endWhistle = s.endWhistle;
  m.audienceFinalApplause = s.applause;
  m.mainCamera = s.mainCamera;
  m.targetCamera = s.targetCamera;
  m.virtualCamera = s.virtualCamera;
  m.objToFollowByCamera = s.cameraEndView;
  m.theBall = s.ball;
  m.otherPlayer = s.otherPlayer;
  m.loadingBar = s.loadingBar;
  m.displayBackground = s.displayBackground;
  // Found by name because the ad is not part of the Scene; without such an object the director's
  // reference stays as it was.
  if (GameObject* ad = world.find("InterstitialAd"))
    m.myInterstitialAd = ad->getComponent<InterstitialAdUnit>();
  // The crowd was built before the director existed, so its link back can only be set here.
  if (s.crowdMotion) s.crowdMotion->director = Ref<ActionManager>(m);
  Ref<ActionManager> self(m);
  if (s.afterMatchNextButton)
    if (Button* next = s.afterMatchNextButton->getComponent<Button>())
      next->onClick.addPersistentListener([self] {
        if (self) self->MatchEnded();
      });
  return m;
}

}  // namespace action

void buildActionScene(World& world) {
  // Carries the references from one builder to the next and ends with this function; the
  // components keep their own copies.
  action::Scene s;
  action::buildCameras(world, s);
  // The ball sets the penalty up (it moves the taker and the defenders), so it comes first.
  action::buildPitch(world, s);
  action::buildPlayers(world, s);
  // This step reads targetCamera, goalLine and ball from the Scene, so whatever fills them has to
  // run earlier.
  action::buildAimAndGloves(world, s);
  action::buildScreen(world, s);
  // Comes after the screen because the director copies its texts, button and loading bar;
  // buildFeedback then needs the director itself.
  ActionManager& director = action::buildDirector(world, s);
  action::buildFeedback(world, s, director);
}

}  // namespace sh
