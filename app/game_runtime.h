#pragma once
#include <memory>

#include "app/app_options.h"
#include "engine/core/world.h"

namespace sh {

// The world with every engine service plugged in, the content registered and the scenes in
// build order: what the app, whole-game tests and benchmarks run.
class GameRuntime {
 public:
  explicit GameRuntime(const AppOptions& options);
  ~GameRuntime();
  World& world() { return world_; }
  /// Loads the first scene.
  void start();

 private:
  World world_;
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace sh
