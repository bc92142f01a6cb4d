#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Text;

// The options panel's rumble setting: on unless the player turned it off, and only ever felt where
// a controller that can rumble is plugged in (never in a headless run).
class RumbleOption : public Component {
 public:
  Ref<Text> toggleText;

  void onEnable() override;
  /// Bound to the options panel's control: flips the stored choice and flushes it.
  void ToggleRumble();

  /// Whether a save should pulse the controller now.
  static bool wanted();

 private:
  void show();
};

}  // namespace sh
