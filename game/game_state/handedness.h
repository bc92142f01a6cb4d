#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class RectTransform;
class Text;

// The left-handed option: mirrors the overlay's corner buttons from one side of the screen to the
// other, and keeps the choice in the preferences.
class Handedness : public Component {
 public:
  std::vector<Ref<RectTransform>> mirrored;
  Ref<Text> toggleText;
  bool leftHanded = false;

  void start() override;
  /// Bound to the options panel's control: flips the choice, stores and flushes it.
  void ToggleLeftHanded();
  void apply(bool left);

 private:
  struct Placement {
    glm::vec2 anchorMin, anchorMax, position;
  };
  std::vector<Placement> rightHanded_;  // as the scene built them, taken on first use
};

}  // namespace sh
