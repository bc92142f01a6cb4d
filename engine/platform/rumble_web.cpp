#include <emscripten.h>

#include "engine/platform/rumble.h"

// In the browser SDL has no rumble; a phone's vibration motor is what a player can feel.
namespace sh {
namespace {
bool started = false;
}  // namespace

void Rumble::start() {
  started = true;
}

void Rumble::stop() {
  started = false;
}

bool Rumble::available() {
  // Desktop browsers offer navigator.vibrate as well but have no motor: only touch devices count.
  return started &&
         EM_ASM_INT({ return typeof navigator.vibrate == 'function' && navigator.maxTouchPoints > 0; });
}

void Rumble::pulse(float strength, int milliseconds) {
  if (!available() || strength <= 0 || milliseconds <= 0) return;
  EM_ASM({ navigator.vibrate($0); }, milliseconds);
}

}  // namespace sh
