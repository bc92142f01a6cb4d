#pragma once
#include <cstdio>
#include <string>

#include "engine/core/object.h"
#include "engine/core/system.h"

namespace sh {

class ActionManager;
class Ball;
class Goalkeeper;
class World;

// What happened in the match during one frame, read from the game's own state: the director's,
// keeper's and ball's flags and the game record. Shared by the trace and the soak runs.
struct MatchEvents {
  bool kick = false;
  bool dive = false;
  bool goal = false;  // the taker scored
  bool caught = false;
  bool save = false;        // the outcome counted a save
  bool streakGoal = false;  // the save streak scored for the player
  bool matchOver = false;
  bool any() const { return kick || dive || goal || caught || save || streakGoal || matchOver; }
  /// "kick;dive" and so on, in the trace's order; empty when nothing happened.
  std::string text() const;
};

class MatchObserver {
 public:
  /// Compares the world with the last call; call once per frame, after the frame.
  MatchEvents observe(World& world);
  /// Whether the last observed frame was one of the match scene.
  bool inMatch() const { return inMatch_; }

 private:
  Ref<ActionManager> director_;
  bool kicked_ = false, dived_ = false, caught_ = false, saved_ = false, over_ = false;
  int ourGoals_ = -1, opponentGoals_ = -1;
  bool inMatch_ = false;
};

// Writes one CSV row per frame of "Action" (see kTraceHeader), in the render phase, once the frame's
// game logic has run.
class TraceWriter : public System {
 public:
  static constexpr const char* kTraceHeader =
      "frame,time,shot,event,our_goals,opp_goals,ball_x,ball_y,ball_z,keeper_x,keeper_y,keeper_z,taker_x,"
      "taker_y,"
      "taker_z,gloves_x,gloves_y,gloves_z,round,hard";

  /// Logs an error and writes nothing when the file cannot be opened.
  TraceWriter(World& world, const std::string& path);
  ~TraceWriter() override;
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  bool ok() const { return file_ != nullptr; }
  void render() override;

 private:
  World& world_;
  std::FILE* file_ = nullptr;
  MatchObserver observer_;
};

}  // namespace sh
