#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/match/dive_grade.h"

namespace sh {

class ActionManager;
class Goalkeeper;
class Rigidbody;
class Text;

// Grades the dive of this penalty once the ball's path has met the goal line, shows the grade in
// its own label and counts it for the result screen. It only watches: nothing of the shot changes.
class DiveRead : public Component {
 public:
  Ref<sh::ActionManager> director;
  Ref<Rigidbody> ball;
  Ref<sh::Goalkeeper> keeper;
  Ref<GameObject> diveMarker;
  Ref<Text> gradeLabel;
  /// The plane the crossing is taken on.
  float goalLineZ = 0.0f;

  void update() override;

  /// Where the flight from `position` with `velocity` meets the plane z = `lineZ`, under gravity.
  static std::optional<glm::vec3> crossingOf(const glm::vec3& position, const glm::vec3& velocity,
                                             float lineZ);

  std::optional<DiveGrade> grade() const { return grade_; }

 private:
  void settle(const glm::vec3& crossing);

  std::optional<glm::vec3> lastPosition_;
  glm::vec3 lastVelocity_{0.0f};
  std::optional<DiveGrade> grade_;
};

}  // namespace sh
