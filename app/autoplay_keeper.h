#pragma once
#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <random>

#include "engine/core/object.h"

namespace sh {

class ActionManager;
class World;

// What the built-in keeper's finger does in one frame.
struct FingerAction {
  enum Kind { None, Press, Move } kind = None;
  glm::vec2 at{0.0f};
};

// How well the built-in keeper plays, from a skill of 0 (slow and rough) to 1 (quick and sure).
struct KeeperSkill {
  explicit KeeperSkill(float skill);
  float tapDelay;     // seconds from the aim point's reveal to the tap
  float tapError;     // spread of the tap around the aim point, pixels
  float steerDelay;   // seconds between seeing the ball and moving the gloves for it
  float steerError;   // misjudgement of where the ball will pass, metres, drawn once per penalty
  float fingerSpeed;  // pixels per second
};

// The keeper half of the autoplayer: watches the aim point and the ball as a player sees them, taps
// once where the keeper is to dive and steers the gloves into the ball's path.
class KeeperBrain {
 public:
  KeeperBrain(float skill, std::mt19937& rng) : skill_(skill), rng_(&rng) {}

  /// One frame of the match scene; `finger` is where the pointer is now.
  FingerAction step(World& world, glm::vec2 finger);

 private:
  struct Seen {
    double time;
    glm::vec3 position;
  };
  void newPenalty(World& world);
  std::optional<glm::vec3> glovesAim(World& world, double now);
  float gauss(float sigma);

  KeeperSkill skill_;
  std::mt19937* rng_;
  Ref<ActionManager> director_;
  std::optional<double> revealedAt_;
  bool tapped_ = false;
  bool done_ = false;
  glm::vec3 spot_{0.0f};
  glm::vec3 misjudged_{0.0f};
  std::deque<Seen> seen_;
};

/// Where a ball at `p` moving at `v` crosses the plane z = `planeZ`, with gravity, the ball's air drag
/// and a bounce on the grass; nullopt when it does not get there within two seconds.
std::optional<glm::vec3> predictCrossing(glm::vec3 p, glm::vec3 v, float planeZ);

}  // namespace sh
