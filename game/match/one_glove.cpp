/*
 * Each frame places the glove from its ID and the ball's kinematic flag, which stands for a catch;
 * y and z stay those read in start.
 */
#include "game/match/one_glove.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace sh {

void OneGlove::start() {
  _startPosition = transform().localPosition;
  balRb = Ball ? Ball->getComponent<Rigidbody>() : nullptr;
}

void OneGlove::update() {
  Transform& t = transform();
  if (balRb && balRb->isKinematic()) {
    // An ID of 1 gives x 0.12 and a yaw of 163 degrees; -1 gives -0.12 and 197, the mirror image.
    t.localPosition = glm::vec3(static_cast<float>(gloveID) * 0.12f, _startPosition.y, _startPosition.z);
    t.setLocalEulerAngles(glm::vec3(0.0f, static_cast<float>(180 - 17 * gloveID), 0.0f));
    if (auto* collider = getComponent<Collider>()) collider->setEnabled(false);
    return;
  }
  const float time = static_cast<float>(world().time().time);
  t.localPosition = glm::vec3(static_cast<float>(gloveID) * 0.02f * std::sin(2.0f * time), _startPosition.y,
                              _startPosition.z);
}

}  // namespace sh
