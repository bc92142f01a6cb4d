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
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/action_manager.h"

namespace sh {

namespace {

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
  kickStrength = 8.0f + 1.1f * static_cast<float>(record.gameLevel);

  ballRb = getComponent<Rigidbody>();
  const auto zones = world().findGameObjectsWithTag("GoalScoredZone");
  goalScoredZone = zones.empty() ? nullptr : zones.front();
  shooter = world().find("Shooter");
  GameObject* director = world().find("ActionManager");
  ActionManager = director ? director->getComponent<sh::ActionManager>() : nullptr;
  missedSoundPlayed = false;

  const int a = world().random().range(-7, 7);
  const int c = world().random().range(36, 40);
  const glm::vec3 spot(static_cast<float>(a), transform().position().y, static_cast<float>(c));
  if (meetingTarget) meetingTarget->transform().setPosition(spot);
  transform().setPosition(spot);

  if (auto* trail = gameObject().getComponentInChildren<TrailRenderer>(true)) trail->setEnabled(true);

  moveKeepingHeight(shooter, spot.x - 1.5f, spot.z - 3.0f);
  moveKeepingHeight(defender1, spot.x + 4.0f, spot.z + 3.0f);
  moveKeepingHeight(defender2, spot.x - 4.0f, spot.z + 3.0f);
}

void Ball::update() {
  if (!ballRb || !ActionManager) return;
  // A ball coming back towards the pitch (off the keeper, the bar or a wall) sounds once.
  if (ballRb->velocity().z < 0.0f && !ActionManager->goalScoredInThisShot && !missedSoundPlayed &&
      ActionManager->ballKicked) {
    Log::info("Odbitak");
    missedSoundPlayed = true;
    play(missedAudio);
  }
}

void Ball::KickTheBall() {
  if (ActionManager) play(ActionManager->ballKick);
  Log::info("Ball: Kicked");

  targetTransform = world().find("Target");
  if (targetTransform && ballRb) {
    const glm::vec3 t = targetTransform->transform().position();
    const glm::vec3 b = transform().position();
    // Overshoot sideways by a tenth of the aim's distance from the centre line, and lift the shot.
    const glm::vec3 v(t.x - b.x + 0.1f * t.x, t.y - b.y + 1.1f, t.z - b.z);
    ballRb->addForce(glm::normalize(v) * kickStrength, ForceMode::Impulse);
  }

  if (!ActionManager) return;
  ActionManager->ballKicked = true;
  if (ActionManager->shotAnnouncement) ActionManager->shotAnnouncement->text.clear();
  startRoutine(ActionManager->ShooterReaction(1.0f));
  startRoutine(ActionManager->ScoredOrMissed(2.0f));
}

void Ball::onTriggerEnter(Collider& other) {
  GameObject& zone = other.gameObject();
  if (ActionManager) {
    if (zone.compareTag("GoalScoredZone") && !ActionManager->MissedThisShot) {
      Log::info("GOL!");
      PauseManagerPersistent& record = *PauseManagerPersistent::Instance();
      record.opponentGoals += 1;
      play(ActionManager->crowdGoal, 1.0f);
      record.consecutiveSaves = 0;
      if (ActionManager->shotAnnouncement) ActionManager->shotAnnouncement->text = "GOAL!";
      ActionManager->goalScoredInThisShot = true;
      // Off for the rest of the shot, so that a ball lingering in the mouth counts once.
      other.setEnabled(false);
    } else if (zone.compareTag("Net")) {
      play(ActionManager->netSwoosh);
    }
  }

  if (zone.compareTag("CatchTheBall")) {
    if (ballRb) ballRb->setKinematic(true);
    caught = true;
    if (auto* catcher = zone.getComponent<Collider>()) catcher->setEnabled(false);
    transform().setParent(&zone.transform());
    transform().localPosition = glm::vec3(0.0f, 0.0f, 0.55f);
    missedSoundPlayed = true;
    play(missedAudio);
    startRoutine(BallDropped());
  }
}

Routine Ball::BallDropped() {
  co_await wait::seconds(1.0);
  if (ballRb) ballRb->setKinematic(false);
  transform().setParent(nullptr, true);
  if (ballRb) ballRb->addForce(glm::vec3(0.0f, 0.0f, -0.3f), ForceMode::Impulse);
}

void Ball::onCollisionEnter(const Collision& collision) {
  if (!collision.gameObject) return;
  const std::string& tag = collision.gameObject->tag;
  for (size_t i = 0; i < collision.contacts.size(); ++i) {
    Log::info(tag);
    if (tag == "goalBar") {
      play(contactWithBarsAudio);
    } else if (tag == "Glove") {
      play(contactWithGoalieAudio, 1.0f);
    } else if (tag == "Net") {
      if (ballRb) ballRb->setVelocity(glm::vec3(0.0f));
    } else if (tag == "Wall") {
      if (ballRb) ballRb->setVelocity(glm::vec3(0.0f, 0.0f, -0.1f));
    } else if (tag == "Floor") {
      play(contactWithGoalieAudio, 0.3f);
    }
  }
}

}  // namespace sh
