#pragma once
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

// Bends the drawn keeper towards his dive marker once he dives: the whole body tips towards it from
// the hips, the chest leans further and both arms reach for it (two-bone aiming, the elbows bending the way
// the clip had them), so at full stretch the gloves end on the marker when it is within reach. It runs after
// the animator and only turns bones, which carry no colliders: physics, log and trace never see it.
class DiveReach : public Component {
 public:
  Ref<GameObject> hips;
  Ref<GameObject> spine;
  /// Left then right.
  std::array<Ref<GameObject>, 2> upperArm;
  std::array<Ref<GameObject>, 2> forearm;
  /// Where each palm sits in its forearm's space.
  std::array<glm::vec3, 2> palm{};

  /// From now until the keeper is made again, the drawn body reaches for `marker` (world space).
  void beginDive(const glm::vec3& marker);
  bool diving() const { return diving_; }

  /// How much of the reach is on, by seconds into the dive: it grows over the take-off, holds
  /// through the stretch and eases off partly as he lands.
  static float reachWeight(float seconds);

  void lateUpdate() override;

 private:
  struct Lean {
    float share;  // of the angle between the bone's up and the marker
    float most;   // radians
  };
  static void lean(GameObject* bone, const glm::vec3& target, Lean how, float weight);
  void aimArm(size_t side, const glm::vec3& target, float weight);

  bool diving_ = false;
  double diveStart_ = 0.0;
  glm::vec3 marker_{0.0f};
};

}  // namespace sh
