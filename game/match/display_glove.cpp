/*
 * Stops the glove's running tweens, then moves and shrinks it onto the result text within 0.6
 * seconds.
 */
#include "game/match/display_glove.h"

#include "engine/tween/tween_system.h"
#include "engine/ui/text.h"

namespace sh {

void DisplayGlove::tweenToResult() {
  GameObject& glove = gameObject();
  tween::cancel(glove);
  if (!resultText) return;
  tween::move(glove, resultText->transform().position(), 0.6f);
  tween::scale(glove, {0.3f, 0.3f, 1.0f}, 0.6f);
}

}  // namespace sh
