#include "game/match/dive_read.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/action_manager.h"
#include "game/match/goalkeeper.h"

namespace sh {
namespace {

constexpr float kGravity = 9.81f;
// A change of the ball's level velocity in one frame beyond what drag gives: it has met something.
constexpr float kContactKick = 1.5f;

}  // namespace

std::optional<glm::vec3> DiveRead::crossingOf(const glm::vec3& position, const glm::vec3& velocity,
                                              float lineZ) {
  if (velocity.z <= 0.0f) return std::nullopt;
  const float t = (lineZ - position.z) / velocity.z;
  return glm::vec3(position.x + velocity.x * t, position.y + velocity.y * t - 0.5f * kGravity * t * t, lineZ);
}

void DiveRead::update() {
  if (grade_ || !director || !director->ballKicked || !ball) return;
  const glm::vec3 position = ball->position();
  const glm::vec3 velocity = ball->velocity();
  if (!lastPosition_) {
    lastPosition_ = position;
    lastVelocity_ = velocity;
    return;
  }
  if (position.z >= goalLineZ && lastPosition_->z < goalLineZ) {
    const float f = (goalLineZ - lastPosition_->z) / (position.z - lastPosition_->z);
    settle(*lastPosition_ + (position - *lastPosition_) * f);
    return;
  }
  // Stopped or turned before the line (gloves, keeper, post): the line is where the shot was going.
  // A bounce on the grass turns only the height, and the ball flies on.
  const glm::vec2 across(velocity.x - lastVelocity_.x, velocity.z - lastVelocity_.z);
  if (glm::length(across) > kContactKick || velocity.z <= 0.0f) {
    if (auto crossing = crossingOf(*lastPosition_, lastVelocity_, goalLineZ)) settle(*crossing);
    return;
  }
  lastPosition_ = position;
  lastVelocity_ = velocity;
}

void DiveRead::settle(const glm::vec3& crossing) {
  std::optional<float> marker;
  if (keeper && keeper->goalieDiveStarted && diveMarker) marker = diveMarker->transform().position().x;
  grade_ = gradeDive(marker, crossing.x);
  if (gradeLabel) gradeLabel->text = diveGradeText(*grade_);
  if (PauseManagerPersistent* record = PauseManagerPersistent::Instance())
    record->matchTally.countGrade(*grade_);
}

}  // namespace sh
