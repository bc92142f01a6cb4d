/*
 * Places the penalty at a random spot, shoots the ball at the target and turns physics callbacks
 * into sounds and facts about the shot. KickTheBall applies the impulse and then calls
 * ActionManager::ballWasKicked, which starts the outcome routines on this component. While those
 * wait, the trigger zones report a goal through takerScored or set caught, which the director
 * reads when it judges the shot. update and the catch both play missedAudio, and both raise
 * missedSoundPlayed when they do.
 */
#include "game/match/ball.h"

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/action_manager.h"
#include "game/match/penalty_rules.h"

namespace sh {

namespace {

// A negative volume means "leave the source as it is". A volume that is passed stays on the source
// afterwards, which is why the glove and floor sounds, sharing one source, each pass their own.
void play(const Ref<AudioSource>& source, float volume = -1.0f) {
  if (!source) return;
  if (volume >= 0.0f) source->volume = volume;
  source->play();
}

void moveKeepingHeight(const Ref<GameObject>& object, float x, float z) {
  if (!object) return;
  Transform& t = object->transform();
  t.setPosition({x, t.position().y, z});
}

}  // namespace

void Ball::start() {
  caught = false;
  PauseManagerPersistent& record = *PauseManagerPersistent::Instance();
  kickStrength = penalty::kickStrength(record.gameLevel);

  ballRb = getComponent<Rigidbody>();
  const auto zones = world().findGameObjectsWithTag("GoalScoredZone");
  goalScoredZone = zones.empty() ? nullptr : zones.front();
  shooter = world().find("Shooter");
  GameObject* director = world().find("ActionManager");
  ActionManager = director ? director->getComponent<sh::ActionManager>() : nullptr;
  missedSoundPlayed = false;

  // Whole numbers, so the spot falls on a one-unit grid: draws of -3 and 38 put the ball at x =
  // -3, z = 38, at its present height.
  const int a = world().random().range(-7, 7);
  const int c = world().random().range(36, 40);
  const glm::vec3 spot(static_cast<float>(a), transform().position().y, static_cast<float>(c));
  if (meetingTarget) meetingTarget->transform().setPosition(spot);
  transform().setPosition(spot);

  // Done after the jump to the spot; a trail enabled earlier could draw a streak from the old
  // position.
  if (auto* trail = gameObject().getComponentInChildren<TrailRenderer>(true)) trail->setEnabled(true);

  // Depends on the spot drawn above, so taker and defenders keep their arrangement around the ball
  // wherever it lands.
  const penalty::Placement around = penalty::placeAroundSpot(spot.x, spot.z);
  moveKeepingHeight(shooter, around.takerX, around.takerZ);
  moveKeepingHeight(defender1, around.defender1X, around.defender1Z);
  moveKeepingHeight(defender2, around.defender2X, around.defender2Z);
}

void Ball::update() {
  if (!ballRb || !ActionManager) return;
  if (penalty::soundsRebound(ballRb->velocity().z, ActionManager->goalScoredInThisShot, missedSoundPlayed,
                             ActionManager->ballKicked)) {
    Log::info("Odbitak");
    missedSoundPlayed = true;
    play(missedAudio);
  }
}

void Ball::KickTheBall() {
  if (ActionManager) play(ActionManager->ballKick);
  Log::info("Ball: Kicked");

  // Looked up at the moment of the kick, so the aim is wherever the target stands now.
  targetTransform = world().find("Target");
  if (targetTransform && ballRb) {
    const glm::vec3 t = targetTransform->transform().position();
    const glm::vec3 b = transform().position();
    // The direction is normalised first, so kickStrength alone sets the size of the impulse and a
    // distant target does not mean a harder shot.
    ballRb->addForce(glm::normalize(penalty::kickDirection(t, b)) * kickStrength, ForceMode::Impulse);
  }

  // Also reached when the target or the body is missing and no impulse was given, so the penalty
  // still gets an outcome.
  if (ActionManager) ActionManager->ballWasKicked(*this);
}

void Ball::onTriggerEnter(Collider& other) {
  GameObject& zone = other.gameObject();
  if (ActionManager) {
    // MissedThisShot goes up once the shot has been judged a save; goalCounts gets it so that a
    // late ball cannot change the result.
    if (zone.compareTag("GoalScoredZone") && penalty::goalCounts(ActionManager->MissedThisShot)) {
      Log::info("GOL!");
      ActionManager->takerScored();
      // Off for the rest of the shot, so that a ball lingering in the mouth counts once.
      other.setEnabled(false);
    } else if (zone.compareTag("Net")) {
      play(ActionManager->netSwoosh);
    }
  }

  if (zone.compareTag("CatchTheBall")) {
    // A kinematic body is no longer moved by forces, so the ball can follow the hands it is
    // attached to.
    if (ballRb) ballRb->setKinematic(true);
    caught = true;
    // Switched off so that the ball does not set off the same catch again when it is let go.
    if (auto* catcher = zone.getComponent<Collider>()) catcher->setEnabled(false);
    transform().setParent(&zone.transform());
    // Set after the parent, because the offset is measured from the catching object.
    transform().localPosition = glm::vec3(0.0f, 0.0f, 0.55f);
    missedSoundPlayed = true;
    play(missedAudio);
    startRoutine(BallDropped());
  }
}

// Lets go of a caught ball after 1 second. The body must stop being kinematic before the impulse,
// which would otherwise have no effect. caught stays true, so the shot still counts as a catch
// when it is judged.
Routine Ball::BallDropped() {
  co_await wait::seconds(1.0);
  if (ballRb) ballRb->setKinematic(false);
  transform().setParent(nullptr, true);
  if (ballRb) ballRb->addForce(glm::vec3(0.0f, 0.0f, -0.3f), ForceMode::Impulse);
}

void Ball::onCollisionEnter(const Collision& collision) {
  if (!collision.gameObject) return;
  const std::string& tag = collision.gameObject->tag;
  // The effect is applied once per contact point, so one collision may start the same sound
  // several times; setting the velocity again changes nothing.
  for (size_t i = 0; i < collision.contacts.size(); ++i) {
    Log::info(tag);
    switch (penalty::contactEffect(tag)) {
      case penalty::ContactEffect::BarSound:
        play(contactWithBarsAudio);
        break;
      case penalty::ContactEffect::GloveSound:
        play(contactWithGoalieAudio, 1.0f);
        break;
      case penalty::ContactEffect::StopDead:
        if (ballRb) ballRb->setVelocity(glm::vec3(0.0f));
        break;
      case penalty::ContactEffect::DriftBack:
        if (ballRb) ballRb->setVelocity(glm::vec3(0.0f, 0.0f, -0.1f));
        break;
      case penalty::ContactEffect::FloorSound:
        play(contactWithGoalieAudio, 0.3f);
        break;
      case penalty::ContactEffect::None:
        break;
    }
  }
}

}  // namespace sh
