#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Text;

// The penalty taker's number: the computer's side takes its penalties in the order of its shuffled
// shirt numbers, so each penalty of a match shows the next number of that order.
class TakerShirtNumber : public Component {
 public:
  Ref<Text> shirtNumber;

  void start() override;
};

}  // namespace sh
