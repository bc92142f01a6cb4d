#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

// Keeps whatever the scene places under it alive across scene loads; the first one wins.
class GameVars : public Component {
 public:
  static inline Ref<GameVars> Instance;
  void awake() override;
};

}  // namespace sh
