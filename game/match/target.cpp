/*
 * Picks a random aim point for the computer's shot and stages its reveal. The first update() draws
 * the point, moves this object there, shifts TargetZone to match and starts AIShoots(). That
 * routine launches ShowTarget(), waits, then sends the shooter running, while ShowTarget() watches
 * his distance to the ball and switches the markers on. Once ActionManager reports the kick, later
 * updates fade them. start() has to come first, as it finds the scene objects and records the
 * starting distance.
 */
#include "game/match/target.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/team_table.h"
#include "game/match/action_manager.h"
#include "game/match/ball.h"
#include "game/match/fade.h"
#include "game/match/shooter.h"
#include "game/match/vector_text.h"

namespace sh {

namespace {

template <class T>
T* componentOf(World& world, const char* name) {
  GameObject* o = world.find(name);
  return o ? o->getComponent<T>() : nullptr;
}

MeshRenderer* meshRendererOf(const Ref<GameObject>& object) {
  return object ? object->getComponent<MeshRenderer>() : nullptr;
}

// A missing shooter or ball gives 0 both at the start and later; 0 < 0.5 * 0 is false, so
// ShowTarget() then leaves the target hidden.
float distanceShooterBall(const Shooter* shooter, const Ball* ball) {
  if (!shooter || !ball) return 0.0f;
  return glm::distance(shooter->transform().position(), ball->transform().position());
}

// One step per frame. A renderer that is switched off is skipped, so a zone that was not revealed
// is left alone.
void fadeStep(GameObject& object) {
  auto* r = object.getComponent<MeshRenderer>();
  auto* fade = object.getComponent<Fade>();
  if (r && fade && r->enabled()) fade->Fading();
}

// The team table is checked when it is loaded; a strength that does not parse plays as 0.
float opponentStrength(const PauseManagerPersistent& record) {
  // A failed lookup also ends as 0, which gives drawAim() its widest spread and no corner shots.
  const int team = record.opponentTeamIndex;
  if (team < 0 || team >= static_cast<int>(record.teamsArr.size())) return 0.0f;
  const TeamRow& row = record.teamsArr[static_cast<size_t>(team)];
  if (static_cast<int>(row.size()) <= kTeamStrengthColumn) return 0.0f;
  return static_cast<float>(parseTeamInt(row[kTeamStrengthColumn]).value_or(0));
}

// Where the computer shoots, from the opponent's strength s, the cup level and the kick strength;
// y0 is the aim's height in the scene. The draws are made in this order, and only when needed.
glm::vec2 drawAim(Random& rng, float s, int level, float kick, float y0) {
  const int b = rng.range(0, 100);
  // A stronger opponent spreads less but picks corners more often: s = 80 gives d = 0.2, so x lies
  // within 4.2 of the centre, and a b below 24 replaces it with 3 or -3.
  const float d = 1.0f - 0.01f * s;
  float x = rng.range(-(d + 4.0f), d + 4.0f);
  if (0.3f * s > static_cast<float>(b)) x = rng.range(0, 2) == 1 ? 3.0f : -3.0f;
  const int e = rng.range(0, 100);
  // The limit falls with the cup level: 100 at level 0, 60 at level 1, 20 at level 2, and negative
  // from level 3, where the central shot no longer happens.
  if (e < 100 - 40 * level) x = rng.range(-1.5f, 1.5f);  // overrides a corner
  // A harder kick allows a lower shot: kick 10 sets the floor at y0 + 0.5, kick 14 at y0. With d =
  // 0.2 the ceiling is 2.76.
  const float y = rng.range(y0 + (14.0f - kick) * 0.125f, 2.7f + 0.3f * d);
  return {x, y};
}

}  // namespace

void Target::start() {
  targetActive = true;
  showShotIndicator = !PauseManagerPersistent::Instance()->hideShotIndicator;
  Ball = componentOf<sh::Ball>(world(), "Ball");
  shooter = componentOf<Shooter>(world(), "Shooter");
  startDistanceShooterBall = distanceShooterBall(shooter.get(), Ball.get());
  ActionManager = componentOf<sh::ActionManager>(world(), "ActionManager");
  // ShowTarget() quits as soon as it finds this renderer enabled, so it must be off before the
  // routine starts.
  if (auto* r = getComponent<MeshRenderer>()) r->setEnabled(false);
  if (auto* r = meshRendererOf(TargetZone)) r->setEnabled(false);
}

void Target::update() {
  if (targetActive) {
    PauseManagerPersistent& record = *PauseManagerPersistent::Instance();
    const glm::vec3 here = transform().position();
    const glm::vec2 xy = drawAim(world().random(), opponentStrength(record), record.gameLevel,
                                 Ball ? Ball->kickStrength : 0.0f, here.y);
    transform().setPosition({xy.x, xy.y, here.z});

    const glm::vec3 aim = transform().position();
    glm::vec3 screen = aim;
    // The aim goes to screen space through targetCamera and back to the world through the main
    // camera. The zone takes only x and z from the result and keeps its own height.
    glm::vec3 ground = aim;
    if (targetCamera) screen = targetCamera->worldToScreenPoint(aim);
    if (Camera* main = Camera::main()) ground = main->screenToWorldPoint(screen);
    if (TargetZone) {
      Transform& zone = TargetZone->transform();
      zone.setPosition({ground.x, zone.position().y, ground.z});
    }
    Log::info("transform.position: " + vectorText(aim));
    Log::info("cam1Screen: " + vectorText(screen));
    Log::info("targetLocation: " + vectorText(ground));

    // Cleared so that the draw and the run-up happen once; later frames go on to the fade below.
    targetActive = false;
    startRoutine(AIShoots());
    return;
  }

  if (ActionManager && ActionManager->ballKicked) {
    fadeStep(gameObject());
    if (TargetZone) fadeStep(*TargetZone);
  }
}

Routine Target::AIShoots() {
  // Started beside this routine, not awaited: the reveal needs the shooter to come closer, and he
  // only starts running further down.
  startRoutine(ShowTarget());
  // Both waits add up: the run-up begins after 2.5 s at shots 0, 10 and 20, and after 0.8 s at the
  // ones between.
  co_await wait::seconds(0.5);
  // Shots that open with an announcement give the player time to read it.
  co_await wait::seconds(PauseManagerPersistent::Instance()->shotNum % 10 == 0 ? 2.0 : 0.3);
  if (shooter) shooter->StartRunningTowardsTheBall();
}

Routine Target::ShowTarget() {
  for (;;) {
    auto* own = getComponent<MeshRenderer>();
    if (!own || own->enabled()) co_return;
    // From a start 6 units away, the reveal comes once he is nearer than 3.
    if (distanceShooterBall(shooter.get(), Ball.get()) < 0.5f * startDistanceShooterBall) {
      Log::info(std::string("PRIKAZI TARGET! ") + (showShotIndicator ? "True" : "False"));
      own->setEnabled(true);
      // The setting governs the zone alone; this object's own mesh is enabled either way, which
      // ends the loop on its next pass.
      if (auto* zone = meshRendererOf(TargetZone)) zone->setEnabled(showShotIndicator);
    }
    co_await wait::endOfFrame();
  }
}

void Target::onPointerDown() {
  Log::info("Target clicked");
  if (auto* sprite = gameObject().getComponentInChildren<SpriteRenderer>()) sprite->setEnabled(false);
}

}  // namespace sh
