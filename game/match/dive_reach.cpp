#include "game/match/dive_reach.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace sh {
namespace {

constexpr float kPalmSpread = 0.08f;  // each palm beside the marker, so the two hands frame it
constexpr float kLowestPalm = 0.07f;  // a palm on the grass, not in it
const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

// The shortest turn carrying direction `a` onto direction `b`.
glm::quat fromTo(glm::vec3 a, glm::vec3 b) {
  a = glm::normalize(a);
  b = glm::normalize(b);
  const float d = glm::dot(a, b);
  if (d < -0.9999f) {
    glm::vec3 axis = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), a);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), a);
    return glm::angleAxis(3.14159265f, glm::normalize(axis));
  }
  const glm::vec3 c = glm::cross(a, b);
  return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

float smoothStep(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Turns `t` in world space by `turn`, `share` of the way.
void turnBy(Transform& t, const glm::quat& turn, float share) {
  t.setRotation(glm::normalize(glm::slerp(kNoTurn, turn, share) * t.rotation()));
}

}  // namespace

float DiveReach::reachWeight(float seconds) {
  return smoothStep(0.0f, 0.22f, seconds) * (1.0f - 0.75f * smoothStep(0.6f, 1.1f, seconds));
}

void DiveReach::beginDive(const glm::vec3& marker) {
  diving_ = true;
  diveStart_ = world().time().time;
  marker_ = marker;
}

void DiveReach::lateUpdate() {
  if (!diving_) return;
  const float weight = reachWeight(static_cast<float>(world().time().time - diveStart_));
  if (weight <= 0.0f) return;
  // The body tips as a whole, so a flying keeper is stretched out, not folded at the waist.
  lean(hips.get(), marker_, {0.35f, 0.8f}, weight);
  lean(spine.get(), marker_, {0.4f, 0.6f}, weight);
  GameObject* left = upperArm[0].get();
  GameObject* right = upperArm[1].get();
  if (!left || !right) return;
  const glm::vec3 l = left->transform().position(), r = right->transform().position();
  const glm::vec3 shoulders = 0.5f * (l + r);
  // Across the reach within the goal's plane; each palm on its own shoulder's side, so the arms
  // never cross.
  glm::vec3 across = glm::cross(marker_ - shoulders, glm::vec3(0.0f, 0.0f, 1.0f));
  if (glm::dot(across, across) < 1e-8f) across = r - l;
  if (glm::dot(across, across) < 1e-8f) return;
  across = glm::normalize(across);
  const float rightSide = glm::dot(r - shoulders, across) >= 0.0f ? 1.0f : -1.0f;
  for (size_t side = 0; side < 2; ++side) {
    glm::vec3 palmAt = marker_ + across * (side == 1 ? rightSide : -rightSide) * kPalmSpread;
    palmAt.y = std::max(palmAt.y, kLowestPalm);
    aimArm(side, palmAt, weight);
  }
}

void DiveReach::lean(GameObject* bone, const glm::vec3& target, Lean how, float weight) {
  if (!bone) return;
  Transform& t = bone->transform();
  const glm::vec3 to = target - t.position();
  if (glm::dot(to, to) < 1e-8f) return;
  const glm::quat turn = fromTo(t.rotation() * glm::vec3(0.0f, 1.0f, 0.0f), to);
  const float angle = glm::angle(turn);
  if (angle < 1e-4f) return;
  turnBy(t, turn, std::min(angle * how.share, how.most) / angle * weight);
}

void DiveReach::aimArm(size_t side, const glm::vec3& target, float weight) {
  GameObject* a = upperArm[side].get();
  GameObject* f = forearm[side].get();
  if (!a || !f) return;
  Transform& upper = a->transform();
  Transform& lower = f->transform();
  const glm::vec3 shoulder = upper.position(), elbow = lower.position();
  const glm::vec3 hand = lower.transformPoint(palm[side]);
  const float upperLength = glm::length(elbow - shoulder), lowerLength = glm::length(hand - elbow);
  float distance = glm::length(target - shoulder);
  if (upperLength < 1e-4f || lowerLength < 1e-4f || distance < 1e-4f) return;
  const glm::vec3 dir = (target - shoulder) / distance;
  // Out of reach the arm goes straight at it; a hand cannot come closer than the bent arm allows.
  distance =
      std::clamp(distance, std::abs(upperLength - lowerLength) + 1e-3f, (upperLength + lowerLength) * 0.999f);

  // The elbow bends the way the clip has it; from a straight clip arm, backwards.
  glm::vec3 bend = elbow - shoulder;
  bend -= dir * glm::dot(bend, dir);
  if (glm::dot(bend, bend) < 1e-6f) {
    const GameObject* back = spine.get();
    bend = (back ? back->transform().rotation() : kNoTurn) * glm::vec3(0.0f, 0.0f, -1.0f);
    bend -= dir * glm::dot(bend, dir);
    if (glm::dot(bend, bend) < 1e-6f) return;
  }
  bend = glm::normalize(bend);
  const float along =
      (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2.0f * distance);
  const float out = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
  const glm::vec3 newElbow = shoulder + dir * along + bend * out;
  turnBy(upper, fromTo(elbow - shoulder, newElbow - shoulder), weight);

  const glm::vec3 elbowNow = lower.position();
  const glm::vec3 handNow = lower.transformPoint(palm[side]);
  turnBy(lower, fromTo(handNow - elbowNow, shoulder + dir * distance - elbowNow), weight);
}

}  // namespace sh
