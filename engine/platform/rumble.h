#pragma once

namespace sh {

// Force feedback on the game controllers the window sees. A run without a window (headless, tests)
// never starts it, so there it has no device and every pulse is nothing.
class Rumble {
 public:
  /// Lets the window's run reach controllers; controllers plugged in later are found as well.
  static void start();
  static void stop();
  /// Whether a controller that can rumble is plugged in.
  static bool available();
  /// One pulse on every controller that can: `strength` 0..1 for `milliseconds`.
  static void pulse(float strength, int milliseconds);
};

}  // namespace sh
