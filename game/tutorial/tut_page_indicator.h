#pragma once
#include "engine/core/component.h"

namespace sh {

// A dot under the slides; the slide show reaches it through its page.
class TutPageIndicator : public Component {
 public:
  int id = 0;
};

}  // namespace sh
