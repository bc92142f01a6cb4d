#pragma once
#include "engine/core/component.h"

namespace sh {

// One result lamp of the current block of ten penalties.
class ShotIndicator : public Component {
 public:
  int idx = 0;
  int indexInMyTeam = 0;

  void start() override;  // dark, or the stored result of an earlier penalty
  void IndicatorUpdate(bool switcher);
};

}  // namespace sh
