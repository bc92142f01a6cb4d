#include "app/autoplay_keeper.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/action_manager.h"
#include "game/match/ball.h"

namespace sh {
namespace {

// What a player learns of the ball in a few games: how hard the taker kicks at each round, how the
// kick aims, and how the ball flies.
constexpr float kBallMass = 0.43f;
constexpr float kBallRadius = 0.11f;
constexpr float kBallDrag = 0.1f;
constexpr float kGravity = 9.81f;
constexpr float kBounce = 0.55f;
constexpr float kBounceGrip = 0.85f;
constexpr float kGlovesAbovePointer = 50.0f;
// Faster than this (m/s) the ball is in flight rather than rolling or resting.
constexpr float kInFlight = 2.0f;
// Farther than this (m) from the gloves a ball is judged no better than from the aim point.
constexpr float kJudgedFrom = 11.0f;

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

GameObject* found(World& world, const char* name) {
  GameObject* o = world.find(name);
  return o && o->activeInHierarchy() ? o : nullptr;
}

}  // namespace

KeeperSkill::KeeperSkill(float skill)
    : tapDelay(lerp(0.75f, 0.25f, skill)),
      tapError(lerp(80.0f, 8.0f, skill)),
      steerDelay(lerp(0.4f, 0.15f, skill)),
      steerError(lerp(0.9f, 0.35f, skill)),
      fingerSpeed(lerp(900.0f, 3600.0f, skill)) {}

std::optional<glm::vec3> predictCrossing(glm::vec3 p, glm::vec3 v, float planeZ) {
  if (p.z >= planeZ) return p;
  if (v.z <= 0.1f) return std::nullopt;
  const float dt = 0.005f;
  for (float t = 0.0f; t < 2.0f; t += dt) {
    glm::vec3 next = p + v * dt;
    if (next.z >= planeZ) return p + (next - p) * ((planeZ - p.z) / (next.z - p.z));
    p = next;
    v.y -= kGravity * dt;
    v *= 1.0f / (1.0f + kBallDrag * dt);
    if (p.y < kBallRadius && v.y < 0.0f) {
      p.y = kBallRadius;
      v.y = -kBounce * v.y;
      v.x *= kBounceGrip;
      v.z *= kBounceGrip;
      if (v.z <= 0.1f) return std::nullopt;
    }
  }
  return std::nullopt;
}

float KeeperBrain::gauss(float sigma) {
  return std::normal_distribution<float>(0.0f, sigma)(*rng_);
}

void KeeperBrain::newPenalty(World& world) {
  director_ = world.find("ActionManager")->getComponent<ActionManager>();
  revealedAt_.reset();
  tapped_ = false;
  done_ = false;
  seen_.clear();
  misjudged_ = {gauss(skill_.steerError), gauss(skill_.steerError), 0.0f};
}

FingerAction KeeperBrain::step(World& world, glm::vec2 finger) {
  GameObject* directorObject = found(world, "ActionManager");
  ActionManager* director = directorObject ? directorObject->getComponent<ActionManager>() : nullptr;
  if (!director) return {};
  if (director != director_.get()) newPenalty(world);
  Camera* camera = Camera::main();
  GameObject* ball = found(world, "Ball");
  GameObject* target = found(world, "Target");
  if (done_ || !camera || !ball || !target) return {};

  const double now = world.time().fixedTime;
  if (seen_.empty() || seen_.back().time != now) seen_.push_back({now, ball->transform().position()});
  while (seen_.size() > 2 && seen_.front().time < now - 1.0) seen_.pop_front();

  MeshRenderer* aimMark = target->getComponent<MeshRenderer>();
  if (!revealedAt_ && aimMark && aimMark->enabled()) {
    revealedAt_ = world.time().time;
    spot_ = ball->transform().position();  // on the spot by now, waiting for the kick
  }

  std::optional<glm::vec2> want;
  if (!tapped_) {
    if (revealedAt_ && world.time().time >= *revealedAt_ + skill_.tapDelay) {
      const glm::vec3 s = camera->worldToScreenPoint(target->transform().position());
      tapped_ = true;
      return {FingerAction::Press, {s.x + gauss(skill_.tapError), s.y + gauss(skill_.tapError)}};
    }
    // Waiting for the hint, the finger rests on the middle of the goal.
    if (GameObject* gloves = found(world, "Gloves")) {
      const glm::vec3 rest(0.0f, 1.0f, gloves->transform().position().z);
      const glm::vec3 s = camera->worldToScreenPoint(rest);
      want = glm::vec2(s.x, s.y - kGlovesAbovePointer);
    }
  } else {
    Ball* component = ball->getComponent<Ball>();
    if (component && component->caught) {
      done_ = true;
      return {};
    }
    if (std::optional<glm::vec3> aim = glovesAim(world, now)) {
      const glm::vec3 s = camera->worldToScreenPoint(*aim);
      want = glm::vec2(s.x, s.y - kGlovesAbovePointer);
    }
  }
  if (!want) return {};
  glm::vec2 d = *want - finger;
  const float step = skill_.fingerSpeed * world.time().unscaledDeltaTime;
  const float length = glm::length(d);
  if (length < 0.5f) return {};
  if (length > step && step > 0.0f) d *= step / length;
  return {FingerAction::Move, finger + d};
}

// Where the gloves should meet the ball: on the gloves' plane, where the ball as last seen (a
// reaction time ago) will cross it; before the kick, where a kick at the aim point would.
std::optional<glm::vec3> KeeperBrain::glovesAim(World& world, double now) {
  GameObject* gloves = found(world, "Gloves");
  GameObject* target = found(world, "Target");
  if (!gloves || !target) return std::nullopt;
  const float planeZ = gloves->transform().position().z;

  const Seen* last = nullptr;
  const Seen* earlier = nullptr;
  for (auto it = seen_.rbegin(); it != seen_.rend(); ++it) {
    if (it->time > now - skill_.steerDelay) continue;
    if (!last) {
      last = &*it;
    } else if (last->time - it->time >= 0.06) {
      earlier = &*it;
      break;
    }
  }
  if (!last) return std::nullopt;

  glm::vec3 p = last->position, v(0.0f);
  if (earlier) {
    const float dt = static_cast<float>(last->time - earlier->time);
    v = (last->position - earlier->position) / dt - glm::vec3(0.0f, kGravity * dt * 0.5f, 0.0f);
  }
  if (glm::length(v) > kInFlight) {
    if (p.z > planeZ + 0.3f || v.z < 0.0f) {  // gone past, or coming back: nothing more to do
      done_ = true;
      return std::nullopt;
    }
  } else if (glm::distance(p, spot_) > 0.05f) {
    return std::nullopt;  // struck or nudged: hold on until the flight can be judged
  } else {
    const glm::vec3 t = target->transform().position();
    const glm::vec3 dir = glm::normalize(glm::vec3(t.x - p.x + 0.1f * t.x, t.y - p.y + 1.1f, t.z - p.z));
    const PauseManagerPersistent* record = world.findObjectOfType<PauseManagerPersistent>();
    const float strength = 8.0f + 1.1f * static_cast<float>(record ? record->gameLevel : 0);
    v = dir * (strength / kBallMass);
  }
  std::optional<glm::vec3> crossing = predictCrossing(p, v, planeZ);
  // The nearer the ball, the better it is judged: the misjudgement fades over the last stretch.
  const float seenFrom = std::min(std::max(planeZ - p.z, 0.0f) / kJudgedFrom, 1.0f);
  if (!crossing) return std::nullopt;
  return *crossing + misjudged_ * seenFrom;
}

}  // namespace sh
