#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class PauseManagerPersistent;
class Text;

// One team on the team grid: which team it is, and the pulsing outline of the player's team.
class TeamButton : public Component {
 public:
  int buttonID = 0;
  Ref<Text> teamName;
  std::string availability;
  Ref<PauseManagerPersistent> pManager;
  int outlineCounter = 0;

  static constexpr double kPulseSeconds = 0.1;

  void start() override;

  /// One step of the outline: pulses on the player's team, plain black elsewhere.
  void pulseTick();

 private:
  Routine outlinePulse();
};

}  // namespace sh
