// What the match shows about a penalty beyond its outcome: the grade of the dive, the feedback on
// a save, and the recording for watching it again.
#include "content/pitch_layout.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/match/action_manager.h"
#include "game/match/dive_read.h"
#include "game/match/goalkeeper.h"
#include "game/match/penalty_recorder.h"
#include "game/match/save_feedback.h"
#include "scenes/action_scene_parts.h"
#include "scenes/screen_canvas.h"
#include "scenes/ui_layout.h"

namespace sh::action {

// Hangs three watchers of the director on one "ShotFeedback" object: the dive's grade, the
// recording and the save's effects. It takes the ball, keeper, camera and labels from the Scene
// and finds the rest by name, so the pitch, players, gloves and screen must be built before it. A
// missing canvas or pair of gloves only leaves out the effects that hang on it.
void buildFeedback(World& world, Scene& s, ActionManager& director) {
  GameObject& o = world.createObject("ShotFeedback");
  DiveRead& read = o.addComponent<DiveRead>();
  read.director = director;
  read.ball = s.ball ? s.ball->getComponent<Rigidbody>() : nullptr;
  read.keeper = s.keeper ? s.keeper->getComponent<Goalkeeper>() : nullptr;
  read.diveMarker = world.find("GoalieTarget");
  read.gradeLabel = s.diveGrade;
  read.goalLineZ = content::kGoalLineZ;

  PenaltyRecorder& recorder = o.addComponent<PenaltyRecorder>();
  recorder.director = director;
  // These repeat the names given where the objects are created, so a rename there must be made
  // here too. BallShadow has its own entry because it is created without a parent, not under Ball.
  recorder.trackedNames = {"Ball",   "BallShadow", "Shooter",   "Goalkeeper",
                           "Gloves", "Defender1",  "Defender2", "OtherPlayer"};

  SaveFeedback& save = o.addComponent<SaveFeedback>();
  save.director = director;
  save.view = s.mainCamera;
  save.creditsLabel = s.credits;
  if (GameObject* canvas = world.find("ActionCanvas")) {
    RectTransform& white = ui::makeRect(world, *canvas, "SaveFlash", {0.0f, 0.0f}, {0.0f, 0.0f});
    fillParent(white);
    Image& flash = white.gameObject().addComponent<Image>();
    // Alpha 0 keeps the white unseen until a save raises it.
    flash.color = {1.0f, 1.0f, 1.0f, 0.0f};
    // The image fills the screen, so as a raycast target it would take the taps meant for the
    // pitch.
    flash.raycastTarget = false;
    save.flash = flash;
    // It starts left of the dive's grade and flies up the side to the credits, clear of the
    // centred announcement and grade.
    Text& popup = ui::makeText(world, *canvas, "CreditsPopup", "", {200.0f, 60.0f}, {-320.0f, -20.0f}, 40);
    popup.color = {1.0f, 0.85f, 0.25f, 1.0f};
    popup.raycastTarget = false;
    save.creditsPopup = readableOverScene(popup);
  }
  if (GameObject* gloves = world.find("Gloves")) {
    // As a child of the gloves, the emitter moves with them.
    GameObject& sparks = world.createObject("GloveSparks", gloves);
    ParticleSystem& burst = sparks.addComponent<ParticleSystem>();
    burst.playOnAwake = false;
    burst.loop = false;
    burst.duration = 0.3f;
    // With no steady rate, all 40 sparks come from the burst. Each flies at most about 2.5 * 0.45
    // = 1.1 m, gravity aside.
    burst.emissionRate = 0.0f;
    burst.burstCount = 40;
    burst.startLifetime = 0.45f;
    burst.startSpeed = 2.5f;
    burst.startSize = 0.05f;
    burst.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
    burst.coneAngle = 180.0f;
    burst.gravityModifier = 0.2f;
    save.gloveSparks = burst;
  }
  // A source of its own, so its 0.6 volume leaves the goal's cheer, which plays the same clip, at
  // full volume.
  AudioSource& cheer = o.addComponent<AudioSource>();
  cheer.clip = Resources::load<AudioClip>("Audio/Match/crowdGoal");
  cheer.volume = 0.6f;
  save.cheer = cheer;
}

}  // namespace sh::action
