#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/system.h"

namespace sh {

class KeeperBrain;
class World;

// A built-in player. It goes through the screens by pressing the buttons a player presses, at their
// places on the screen, and keeps goal in the match: it taps where the revealed aim point is and
// steers the gloves into the ball's path. Everything goes through the world's pointer input, queued
// in the platform step so that it takes effect with the next frame, as a finger's would.
//
// Its own random generator (seeded from the game's seed) draws its errors, so it never shifts the
// game's own draws.
class Autoplayer : public System {
 public:
  struct Settings {
    /// False: it only goes through the screens and never touches the match (a keeper who never taps).
    bool keeper = true;
    float skill = 0.8f;
    uint64_t seed = 0;
  };

  Autoplayer(World& world, Settings settings);
  ~Autoplayer() override;

  void platformEvents() override;

 private:
  bool press(glm::vec2 at);
  /// Presses the named button if it is on screen and can be pressed now.
  bool tapButton(const char* name);
  bool dismissPopups();
  void pickTeam();
  void navigate();

  World& world_;
  Settings settings_;
  std::mt19937 rng_;
  std::unique_ptr<KeeperBrain> keeper_;
  glm::vec2 finger_{0.0f};
  bool fingerDown_ = false;
  std::string scene_;
  long long sceneFrame_ = 0;  // frames since the scene was entered
  long long idleFrames_ = 0;  // frames since the last press
};

}  // namespace sh
