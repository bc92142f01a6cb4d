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

// What a player could see of the match in the last drawn frame: only objects that are active and
// drawn count, so a hidden aim point, a zone switched off in hard mode or a ball not yet drawn are
// not there.
struct MatchView {
  bool match = false;             // a penalty is on screen
  double time = 0.0;              // game time of the frame
  std::optional<glm::vec3> aim;   // the revealed aim point on the goal
  std::optional<glm::vec3> zone;  // the target zone on the grass, where it is shown
  std::optional<glm::vec3> ball;
  std::optional<glm::vec3> gloves;
};

/// Reads the frame as drawn; call after the frame's logic, in the render phase.
MatchView lookAtMatch(World& world);

// The keeper half of the autoplayer: watches the aim point and the ball as a player sees them, taps
// once where the keeper is to dive a reaction time after the reveal, and steers the gloves into the
// ball's path.
class KeeperBrain {
 public:
  KeeperBrain(float skill, std::mt19937& rng) : skill_(skill), rng_(&rng) {}

  /// The eyes: what the last drawn frame showed.
  void see(const MatchView& view);
  /// One frame of the match scene, acting on what was seen; `finger` is where the pointer is now.
  FingerAction step(World& world, glm::vec2 finger);

 private:
  struct Seen {
    double time;
    glm::vec3 position;
  };
  void newPenalty();
  std::optional<glm::vec3> glovesAim(double now);
  float gauss(float sigma);

  KeeperSkill skill_;
  std::mt19937* rng_;
  MatchView view_;
  Ref<ActionManager> director_;
  std::optional<double> revealedAt_;  // real time the aim point was first seen
  float reaction_ = 0.0f;             // this penalty's delay from the reveal to the tap
  std::optional<glm::vec2> tapAt_;    // screen point chosen at the reveal
  bool tapped_ = false;
  bool done_ = false;
  std::optional<glm::vec3> spot_;  // where the ball rests before the kick
  glm::vec3 misjudged_{0.0f};
  float lastKickSpeed_ = 0.0f;  // the last kick seen, which is how hard the next will be expected
  std::deque<Seen> seen_;
};

/// Where a ball at `p` moving at `v` crosses the plane z = `planeZ`, with gravity, the ball's air drag
/// and a bounce on the grass; nullopt when it does not get there within two seconds.
std::optional<glm::vec3> predictCrossing(glm::vec3 p, glm::vec3 v, float planeZ);

}  // namespace sh
