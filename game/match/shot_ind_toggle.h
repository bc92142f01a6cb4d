#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Text;

// Keeps the hard-mode toggle's caption in step with its state.
class ShotIndToggle : public Component {
 public:
  Ref<Text> toggleText;

  void awake() override;  // runs Toggled() once
  void Toggled();
};

}  // namespace sh
