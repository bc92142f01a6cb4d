#pragma once
#include "engine/core/component.h"

namespace sh {

// The start-up scene's component: leads on to "Main Menu".
class Init : public Component {
 public:
  void start() override;
};

}  // namespace sh
