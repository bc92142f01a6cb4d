/*
 * Turns the game's lasting flags and scores into one-frame events and writes them to a CSV file.
 * MatchObserver remembers the values of the last call and reports what changed; TraceWriter has an
 * observer of its own and, in the match scene, writes a row with the events, positions and record.
 * Because a change is reported once, two readers sharing an observer would take events from each
 * other.
 */
#include "app/trace_writer.h"

#include <glm/vec3.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"
#include "game/match/action_manager.h"
#include "game/match/ball.h"
#include "game/match/goalkeeper.h"

namespace sh {
namespace {

constexpr const char* kMatchScene = kActionScene;

template <class T>
T* componentOn(World& world, const char* object) {
  GameObject* o = world.find(object);
  return o ? o->getComponent<T>() : nullptr;
}

glm::vec3 positionOf(World& world, const char* object) {
  GameObject* o = world.find(object);
  return o ? o->transform().position() : glm::vec3(0.0f);
}

}  // namespace

std::string MatchEvents::text() const {
  std::string out;
  auto add = [&](bool on, const char* name) {
    if (!on) return;
    // A semicolon keeps several events inside one field of the comma-separated row.
    if (!out.empty()) out += ';';
    out += name;
  };
  add(kick, "kick");
  add(dive, "dive");
  add(goal, "goal");
  add(caught, "catch");
  add(save, "save");
  add(streakGoal, "streak_goal");
  add(matchOver, "match_over");
  return out;
}

MatchEvents MatchObserver::observe(World& world) {
  MatchEvents e;
  PauseManagerPersistent* record = world.findObjectOfType<PauseManagerPersistent>();
  inMatch_ = world.activeScene().name == kMatchScene;
  if (record) {
    // A value of -1 means that no record has been seen yet, so the first sight of one only stores
    // the scores. After that, 2 to 3 is a goal, while a reset from 3 to 0 is not.
    if (ourGoals_ >= 0 && inMatch_) {
      e.goal = record->opponentGoals > opponentGoals_;
      e.streakGoal = record->ourGoals > ourGoals_;
    }
    ourGoals_ = record->ourGoals;
    opponentGoals_ = record->opponentGoals;
  }
  if (!inMatch_) return e;
  ActionManager* director = componentOn<ActionManager>(world, "ActionManager");
  if (director != director_.get()) {  // a new penalty: its flags start afresh
    director_ = director;
    kicked_ = dived_ = caught_ = saved_ = over_ = false;
  }
  if (!director) return e;
  // The flags can stay set for many frames; false, true, true gives one event, on the second
  // frame.
  auto rose = [](bool now, bool& before) {
    bool up = now && !before;
    before = now;
    return up;
  };
  e.kick = rose(director->ballKicked, kicked_);
  e.save = rose(director->MissedThisShot, saved_);
  e.matchOver = rose(director->matchEnded, over_);
  if (Goalkeeper* keeper = componentOn<Goalkeeper>(world, "Goalkeeper"))
    e.dive = rose(keeper->goalieDiveStarted, dived_);
  if (Ball* ball = componentOn<Ball>(world, "Ball")) e.caught = rose(ball->caught, caught_);
  return e;
}

TraceWriter::TraceWriter(World& world, const std::string& path) : world_(world) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    Log::error("Cannot write the trace file " + path);
    return;
  }
  std::fprintf(file_, "%s\n", kTraceHeader);
}

TraceWriter::~TraceWriter() {
  if (file_) std::fclose(file_);
}

void TraceWriter::render() {
  // Runs before the checks so that scores seen outside the match scene become the base for the
  // next match.
  MatchEvents e = observer_.observe(world_);
  if (!file_ || !observer_.inMatch()) return;
  PauseManagerPersistent* record = world_.findObjectOfType<PauseManagerPersistent>();
  const glm::vec3 ball = positionOf(world_, "Ball"), keeper = positionOf(world_, "Goalkeeper"),
                  taker = positionOf(world_, "Shooter"), gloves = positionOf(world_, "Gloves");
  // The values must keep the order of the twenty columns in kTraceHeader. Without a record its
  // fields are 0, and an object that is not found is written at the origin.
  std::fprintf(file_,
               "%lld,%.4f,%d,%s,%d,%d,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%d,%d\n",
               world_.time().frameCount, world_.time().time, record ? record->shotNum : 0, e.text().c_str(),
               record ? record->ourGoals : 0, record ? record->opponentGoals : 0, ball.x, ball.y, ball.z,
               keeper.x, keeper.y, keeper.z, taker.x, taker.y, taker.z, gloves.x, gloves.y, gloves.z,
               record ? record->gameLevel : 0, record && record->hideShotIndicator ? 1 : 0);
}

}  // namespace sh
