#pragma once
#include "engine/core/component.h"

namespace sh {

// Plays the audio source on its object after every click of a button or toggle, wherever it is.
// It sits on the persistent overlay, so one click sound serves every screen.
class ClickSound : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace sh
