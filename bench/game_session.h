#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_runtime.h"
#include "engine/core/world.h"

namespace sh::bench {

// The game booted headless in a scratch data folder and taken on to the main menu, which brings the
// persistent manager.
class GameSession {
 public:
  /// `width` × `height` is the screen the game lays itself out for.
  explicit GameSession(int width = 1280, int height = 720);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  World& world() { return runtime_->world(); }
  void frames(int n);
  /// Loads `scene` as a player who has seen the tutorial and picked a team would reach it.
  void enter(const std::string& scene);

 private:
  std::filesystem::path dir_;
  std::unique_ptr<GameRuntime> runtime_;
};

}  // namespace sh::bench
