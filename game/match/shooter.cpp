/*
 * Drives the penalty taker through possibleStates, from waiting (0) through run (1), kick (2) and
 * fade (3) to done (4). Outside calls start the run and mark the kick; update does the work of
 * each state and makes the later changes itself. The run only asks the animator for the kick: the
 * ball is not kicked until KickMoment has been called.
 */
#include "game/match/shooter.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/vector_math.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/renderer.h"
#include "game/match/ball.h"
#include "game/match/fade.h"
#include "game/match/shooter_foot.h"

namespace sh {

namespace {

constexpr const char* kIdleStates[] = {"Looking_Around_Idle_01", "Looking_Around_Idle_02", "Idle_Stance_01",
                                       "Idle_Stance_02"};

}  // namespace

void Shooter::start() {
  runSpeed = 0.15f;
  shooterState = possibleStates[0];

  GameObject* ball = world().find("Ball");
  Ball = ball ? ball->getComponent<sh::Ball>() : nullptr;
  ballTransform = ball;
  shooterCollider = getComponent<CapsuleCollider>();
  shooterAnimator = gameObject().getComponentInChildren<Animator>();

  if (ball) {
    // Turn about the vertical through the taker by the yaw that looks at the ball.
    const glm::vec3 dir = ball->transform().position() - transform().position();
    const float yaw = std::atan2(dir.x, dir.z);
    // Multiplied on the left, the yaw turns about the world's vertical and is added to the
    // rotation the taker already has.
    transform().setRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)) * transform().rotation());
  }

  // The range has to match the number of entries in kIdleStates.
  const int idle = world().random().range(0, 4);
  if (shooterAnimator) shooterAnimator->play(kIdleStates[idle]);
}

void Shooter::update() {
  if (shooterState == possibleStates[1]) {  // RUN
    // The first run frame still goes at the set-up speed; full speed from the next one on.
    const float step = runSpeed * world().time().deltaTime;
    runSpeed = 5.0f;
    const glm::vec3 ball = ballTransform ? ballTransform->transform().position() : transform().position();
    Transform& t = transform();
    // Aims 0.4 to the side of the ball in x and keeps the taker's own height, so the run stays
    // level.
    targetVector = glm::vec3(ball.x - 0.4f, t.position().y, ball.z);
    t.setPosition(moveTowards(t.position(), targetVector, step));
    const float radius = shooterCollider ? shooterCollider->radius : 0.0f;
    // A radius of 0.3 triggers the kick within 0.45 of the target. Without a collider the limit is
    // zero and the trigger is never set.
    if (glm::distance(t.position(), targetVector) < 1.5f * radius && shooterAnimator)
      shooterAnimator->setTrigger("timeToKick");
  } else if (shooterState == possibleStates[2]) {  // KICK
    if (Ball) Ball->KickTheBall();
    // Leaving the state at once means one KickTheBall for each KickMoment.
    shooterState = possibleStates[3];
  } else if (shooterState == possibleStates[3]) {  // FADE
    if (auto* fade = getComponent<Fade>()) fade->Fading();
    auto* body = getComponent<Renderer>();
    // A taker without a renderer has nothing to fade and counts as done.
    if (!body || !body->enabled()) shooterState = possibleStates[4];
  }
}

void Shooter::StartRunningTowardsTheBall() {
  Log::info("POCNI DA TRCIS!");
  if (shooterAnimator) shooterAnimator->setTrigger("runStart");
  shooterState = possibleStates[1];
}

void Shooter::KickMoment(ShooterFoot& shooterFoot) {
  Log::info("KICK MOMENT: " + shooterFoot.gameObject().name);
  shooterState = possibleStates[2];
}

}  // namespace sh
