#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class PauseManagerPersistent;

// The options panel's sound switch.
class OptionsMenu : public Component {
 public:
  Ref<PauseManagerPersistent> pManager;
  void start() override;
  void ChangeSoundStatus();
};

}  // namespace sh
