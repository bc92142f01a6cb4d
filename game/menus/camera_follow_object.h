#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Material;
class Text;

// The main menu's fly-in: moves its object (the menu camera's rig) to the menu's viewpoint, then
// shows the menu, lights the floodlight, grows the title and brings on the goalkeeper figure.
class CameraFollowObject : public Component {
 public:
  static constexpr float movementSpeed = 150.0f;
  /// Reached when the squared distance is below this.
  static constexpr float kArrivedSquared = 1e-10f;
  static constexpr float kLitIntensity = 0.75f;

  float scaleIncrement = 0.0f;
  glm::vec3 _direction{0.0f};
  glm::vec3 endPosition{0.0f};
  int movementPhase = 0;
  Ref<GameObject> gameTitle;
  Ref<GameObject> playButton;
  Ref<GameObject> shopButton;
  Ref<GameObject> reflectorLight;
  Ref<Text> gameStats;
  Ref<GameObject> reflectorContainer;
  std::shared_ptr<Material> reflectorOn;
  Ref<GameObject> golman;

  void start() override;
  void update() override;

 private:
  void arrive();
};

}  // namespace sh
