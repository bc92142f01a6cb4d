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
// places on the screen: the terms and consent dialogs, the how-to-play panel, the shop after a cup
// (buying the cheapest glove it can, and once a cup a rewarded ad), and keeps goal in the match: it
// taps where the revealed aim point is and steers the gloves into the ball's path. It looks at the
// frame as drawn (render phase) and acts in the next one's platform step, through the world's
// pointer input, as a finger would.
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
  void render() override;

 private:
  bool press(glm::vec2 at);
  /// Presses the named button if it is on screen and can be pressed now.
  bool tapButton(const char* name);
  bool dismissPopups();
  void pickTeam();
  void mainMenu();
  void shop();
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
  long long shopFrames_ = 0;  // frames the shop has been open
  int cup_ = 0;               // cups begun, counted at team selection
  int adWatchedInCup_ = -1;
  bool shopDue_ = false;  // a match result since the last shop visit
  bool boughtThisVisit_ = false;
  int buying_ = -1;  // the glove bought this visit, to be chosen
  std::optional<int> creditsSeen_;
  std::optional<int> cheapestSeen_;  // price; none before the first visit
};

}  // namespace sh
