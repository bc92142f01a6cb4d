#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Text;

// A save-streak glove beside the score board; flies to it when the streak scores.
class DisplayGlove : public Component {
 public:
  int id = 0;
  Ref<Text> resultText;

  void tweenToResult();
};

}  // namespace sh
