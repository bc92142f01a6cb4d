#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

// One page of the how-to-play slide show: its number and its indicator (which carries a raw image).
class TutPage : public Component {
 public:
  int id = 0;
  Ref<GameObject> tutPageIndicator;

  void visitRefs(RefVisitor& v) override { v(tutPageIndicator); }
};

}  // namespace sh
