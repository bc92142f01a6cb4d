#pragma once
#include <glm/vec2.hpp>
#include <random>

namespace sh {

class World;

// The monkey's hands: random taps, drags, Escape and back, screen resizes and orientation flips,
// focus loss and return, going to the background and back. At a human pace it makes one gesture at a
// time with pauses between; at an inhuman pace it throws several events at every frame, in any
// order. Everything is queued in the world's input and app events, as the platform does.
class MonkeyInput {
 public:
  enum class Pace { Human, Inhuman };

  explicit MonkeyInput(std::mt19937& rng) : rng_(rng) {}

  /// One frame's worth of events.
  void step(World& world);
  /// Lets go of the pointer and gives the game back its focus, foreground and first screen size.
  void release(World& world);

  Pace pace() const { return pace_; }
  long long events() const { return events_; }

 private:
  int roll(int lo, int hi);  // [lo, hi]
  bool chance(float p);
  glm::vec2 anywhere(World& world);
  /// Mostly a shown, pressable widget (so every screen is reached), else anywhere.
  glm::vec2 target(World& world);
  void humanStep(World& world);
  void inhumanStep(World& world);
  void resize(World& world);
  void toggleFocus(World& world);
  void toggleBackground(World& world);

  std::mt19937& rng_;
  Pace pace_ = Pace::Human;
  long long paceFrames_ = 0;  // left in this pace
  long long events_ = 0;
  bool remembered_ = false;
  glm::ivec2 firstSize_{0};

  // The gesture in progress at a human pace.
  enum class Gesture { None, Tap, Drag } gesture_ = Gesture::None;
  int gestureFrames_ = 0;  // left in the gesture
  int waitFrames_ = 0;     // before the next one
  glm::vec2 from_{0.0f}, to_{0.0f};
  int dragLength_ = 1;
  bool held_ = false;
  bool unfocused_ = false;
  int unfocusedFrames_ = 0;
  bool background_ = false;
  int backgroundFrames_ = 0;
};

}  // namespace sh
