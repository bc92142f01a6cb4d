#include "app/autoplay_keeper.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/game_state/scene_names.h"
#include "game/match/action_manager.h"

namespace sh {
namespace {

// What a player learns of the ball in a few games: how hard the taker kicks at each round, how the
// kick aims, and how the ball flies.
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
// Before any kick was seen, a keeper expects one as hard as a first round's (m/s).
constexpr float kFirstKickGuess = 18.6f;
// A human's quickest answer to a cue (s), and how much one reaction differs from the next, as a
// share of the usual delay.
constexpr float kFastestReaction = 0.2f;
constexpr float kReactionSpread = 0.15f;

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

GameObject* found(World& world, const char* name) {
  GameObject* o = world.find(name);
  return o && o->activeInHierarchy() ? o : nullptr;
}

// Where the named object is, when it is drawn: by its own renderer, or with `parts` by any of its
// children's too.
std::optional<glm::vec3> seenAt(World& world, const char* name, bool parts) {
  GameObject* o = found(world, name);
  if (!o) return std::nullopt;
  if (Renderer* own = o->getComponent<Renderer>(); own && own->enabled()) return o->transform().position();
  if (parts)
    for (Renderer* r : o->getComponentsInChildren<Renderer>())
      if (r->enabled()) return o->transform().position();
  return std::nullopt;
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

MatchView lookAtMatch(World& world) {
  MatchView v;
  v.time = world.time().time;
  v.match = world.activeScene().name == kActionScene && found(world, "ActionManager");
  if (!v.match) return v;
  // The aim point is its own mark; the tap hint on it says nothing of the aim until the reveal.
  v.aim = seenAt(world, "Target", false);
  v.zone = seenAt(world, "TargetZone", false);
  v.ball = seenAt(world, "Ball", true);
  v.gloves = seenAt(world, "Gloves", true);
  return v;
}

float KeeperBrain::gauss(float sigma) {
  return std::normal_distribution<float>(0.0f, sigma)(*rng_);
}

void KeeperBrain::see(const MatchView& view) {
  view_ = view;
  if (!view.match) return;
  if (view.ball && (seen_.empty() || seen_.back().time != view.time))
    seen_.push_back({view.time, *view.ball});
  while (seen_.size() > 2 && seen_.front().time < view.time - 1.0) seen_.pop_front();
  if (!revealedAt_ && view.aim) {
    revealedAt_ = view.time;
    reaction_ = std::max(kFastestReaction, skill_.tapDelay + gauss(kReactionSpread * skill_.tapDelay));
    if (view.ball) spot_ = *view.ball;  // on the spot by now, waiting for the kick
  }
}

void KeeperBrain::newPenalty() {
  revealedAt_.reset();
  tapAt_.reset();
  spot_.reset();
  tapped_ = false;
  done_ = false;
  seen_.clear();
  misjudged_ = {gauss(skill_.steerError), gauss(skill_.steerError), 0.0f};
}

FingerAction KeeperBrain::step(World& world, glm::vec2 finger) {
  GameObject* directorObject = found(world, "ActionManager");
  ActionManager* director = directorObject ? directorObject->getComponent<ActionManager>() : nullptr;
  if (!director) return {};
  if (director != director_.get()) {  // the scene was loaded again: a new penalty
    director_ = director;
    newPenalty();
    return {};  // nothing of it has been drawn yet
  }
  Camera* camera = Camera::main();
  if (done_ || !camera || !view_.match || !view_.gloves) return {};

  std::optional<glm::vec2> want;
  if (!tapped_) {
    if (revealedAt_ && view_.aim && view_.time >= *revealedAt_ + reaction_) {
      const glm::vec3 s = camera->worldToScreenPoint(*view_.aim);
      // The zone on the grass is a second sighting of the side the ball goes to.
      float ex = gauss(skill_.tapError);
      if (view_.zone) ex = 0.5f * (ex + gauss(skill_.tapError));
      tapped_ = true;
      return {FingerAction::Press, {s.x + ex, s.y + gauss(skill_.tapError)}};
    }
    // Waiting for the hint, the finger rests on the middle of the goal.
    const glm::vec3 rest(0.0f, 1.0f, view_.gloves->z);
    const glm::vec3 s = camera->worldToScreenPoint(rest);
    want = glm::vec2(s.x, s.y - kGlovesAbovePointer);
  } else if (std::optional<glm::vec3> aim = glovesAim(view_.time)) {
    const glm::vec3 s = camera->worldToScreenPoint(*aim);
    want = glm::vec2(s.x, s.y - kGlovesAbovePointer);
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
// reaction time ago) will cross it; before the kick, where a kick at the aim point as hard as the
// last one seen would.
std::optional<glm::vec3> KeeperBrain::glovesAim(double now) {
  if (!view_.gloves) return std::nullopt;
  const float planeZ = view_.gloves->z;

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
    if (spot_ && glm::distance(p, *spot_) < kJudgedFrom) lastKickSpeed_ = glm::length(v);
  } else if (!spot_ || glm::distance(p, *spot_) > 0.05f) {
    return std::nullopt;  // struck, nudged or held: hold on until the flight can be judged
  } else if (view_.aim) {
    const glm::vec3 t = *view_.aim;
    const glm::vec3 dir = glm::normalize(glm::vec3(t.x - p.x + 0.1f * t.x, t.y - p.y + 1.1f, t.z - p.z));
    v = dir * (lastKickSpeed_ > 0.0f ? lastKickSpeed_ : kFirstKickGuess);
  } else {
    return std::nullopt;
  }
  std::optional<glm::vec3> crossing = predictCrossing(p, v, planeZ);
  // The nearer the ball, the better it is judged: the misjudgement fades over the last stretch.
  const float seenFrom = std::min(std::max(planeZ - p.z, 0.0f) / kJudgedFrom, 1.0f);
  if (!crossing) return std::nullopt;
  return *crossing + misjudged_ * seenFrom;
}

}  // namespace sh
