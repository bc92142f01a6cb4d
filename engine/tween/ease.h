#pragma once

namespace sh {

// Easing curves: In starts slowly, Out ends slowly, Back overshoots a little, Bounce and Elastic
// settle on the target.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

/// The eased fraction for `t` in [0, 1]; 0 and 1 map to 0 and 1.
float easeValue(Ease ease, float t);

}  // namespace sh
