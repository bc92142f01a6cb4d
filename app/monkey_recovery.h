#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace sh {

class GameObject;
class World;

// What a player does after the monkey to get home with a few taps on known buttons: close whatever
// panel is open with its own button, back out of the screens, let a match play itself out and go on
// from its end, then press PLAY on a clear main menu to see that it answers and come back. Whatever
// does not give way is a stuck state.
class MonkeyRecovery {
 public:
  enum class Result { Running, Home, Stuck };

  /// Once per frame, in the platform step.
  Result step(World& world);
  const std::string& stuck() const { return stuck_; }
  int taps() const { return taps_; }

  /// Scene, shown panels and time scale, for a report.
  static std::string describe(World& world);

 private:
  Result fail(std::string why);
  bool tap(World& world, GameObject* button);
  Result decide(World& world);

  bool fingerDown_ = false;
  glm::vec2 finger_{0.0f};
  long long frames_ = 0;
  int settle_ = 0;
  int taps_ = 0;
  std::string lastTap_;  // button and state of the last tap
  int sameTaps_ = 0;
  int menuWait_ = 0;  // frames spent waiting for PLAY to show
  bool playTapped_ = false;
  bool playAnswered_ = false;
  std::string stuck_;
};

}  // namespace sh
