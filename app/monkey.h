#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/monkey_input.h"
#include "app/monkey_recovery.h"
#include "engine/core/system.h"

namespace sh {

class World;

// A monkey (--monkey N): N frames of random input on whatever screen is up (MonkeyInput), then a
// player's way home (MonkeyRecovery) and a look at the stored files. It watches for panels that
// outlive the screen they were opened on. Its own generator, seeded from the game's seed, makes a
// failure repeat. It logs what it found and asks the app to quit: 0 when the game still answers,
// 3 when it was left stuck.
class Monkey : public System {
 public:
  static constexpr int kStuckExitCode = 3;

  struct Settings {
    long long frames = 0;
    uint64_t seed = 0;
  };

  Monkey(World& world, Settings settings);

  void platformEvents() override;

  bool done() const { return phase_ == Phase::Done; }
  const std::vector<std::string>& findings() const { return findings_; }

 private:
  enum class Phase { Chaos, Recovery, Done };

  void watch();
  void found(const std::string& what);
  void finish();

  World& world_;
  Settings settings_;
  std::mt19937 rng_;
  MonkeyInput input_;
  MonkeyRecovery recovery_;
  Phase phase_ = Phase::Chaos;
  long long frame_ = 0;
  std::set<std::string> screens_;
  std::map<std::string, std::string> openedOn_;  // panel -> the scene it was opened on
  std::set<std::string> reported_;
  std::vector<std::string> findings_;
};

}  // namespace sh
