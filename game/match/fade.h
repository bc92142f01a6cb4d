#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Text;

// Blinks a label (in real time) and fades out the model it sits on, one step per call.
class Fade : public Component {
 public:
  /// Shown, hidden, ... ten 0.1 s real-time steps; ends shown.
  Routine textFlash(Ref<Text> textToFlash);
  /// Lowers the alpha of every material of this object's renderer by 0.001, or switches the
  /// renderer off once a material is transparent.
  void Fading();
};

}  // namespace sh
