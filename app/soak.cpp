/*
 * Measures how penalties end by running the whole game without a window, once per chosen cup
 * level, and printing a table row for each. soakLevel starts a fresh game in its own temporary
 * folder, steps it by a sixtieth of a second per frame, and follows a kick until the observer
 * reports a goal or a save. count then puts that penalty into exactly one outcome, and runSoak
 * turns the tallies into percentages.
 */
#include "app/soak.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/game_runtime.h"
#include "app/trace_writer.h"
#include "content/pitch_layout.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_env.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/scene_names.h"
#include "services/ads/mobile_ads.h"

namespace sh {
namespace {

struct Tally {
  int penalties = 0, goals = 0, catches = 0, keeperSaves = 0, woodwork = 0, wide = 0, other = 0;
  int matches = 0, won = 0;
};

// Holds the cup at one round: every match intro is set to the level and to that round's drawn
// opponent, as if the cup had got there.
class LevelLock : public System {
 public:
  LevelLock(World& world, int level) : world_(world), level_(level) {}
  void platformEvents() override {
    if (world_.activeScene().name != kMatchIntroScene) return;
    auto* m = world_.findObjectOfType<PauseManagerPersistent>();
    if (!m || m->gameLevel == level_) return;
    m->gameLevel = level_;
    // Level 4 needs a list of at least five opponents; with a shorter one the level is still set
    // but the opponent stays as it was.
    if (static_cast<int>(m->finalOpponentsIndexes.size()) > level_)
      m->opponentTeamIndex = m->finalOpponentsIndexes[static_cast<size_t>(level_)];
  }

 private:
  World& world_;
  int level_;
};

// One penalty as seen from outside: where the ball first crossed the goal line's plane and what it
// touched (the ball logs the tag of everything it collides with).
struct Penalty {
  bool kicked = false, goal = false, caught = false, crossed = false;
  float crossX = 0.0f, crossY = 0.0f;
  size_t logFrom = 0;
};

void count(Tally& t, const Penalty& p, const std::vector<LogLine>& lines) {
  bool keeper = false, woodwork = false;
  for (size_t i = p.logFrom; i < lines.size(); ++i) {
    const std::string& s = lines[i].text;
    keeper |= s == "Glove" || s == "Untagged";
    woodwork |= s == "goalBar";
  }
  ++t.penalties;
  const bool outside = p.crossed && (std::abs(p.crossX) > content::kGoalHalfWidth + content::kBallRadius ||
                                     p.crossY > content::kGoalHeight + content::kBallRadius);
  // The order decides: a shot that touches a glove and still goes in is a goal, and one that hits
  // both the glove and the bar without scoring or being caught is a keeper save.
  if (p.goal)
    ++t.goals;
  else if (p.caught)
    ++t.catches;
  else if (keeper)
    ++t.keeperSaves;
  else if (woodwork)
    ++t.woodwork;
  else if (outside)
    ++t.wide;
  else
    ++t.other;
}

Tally soakLevel(const AppOptions& options, int level) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("safe_hands_soak_" + std::to_string(::getpid()) + "_" + std::to_string(level));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  AppEnv::configure(dir.string());

  AppOptions o = options;
  o.headless = true;
  o.autoplay = false;  // the soak's own player below
  o.trace.clear();
  // With the default seed of 1, level 3 plays with seed 4, so the levels differ while the same
  // options give the same seeds.
  if (!o.seed) o.seed = 1;
  *o.seed += static_cast<uint64_t>(level);
  Tally tally;
  {
    // The enclosing block makes the game end before the environment is shut down and its folder
    // deleted.
    GameRuntime runtime(o);
    World& world = runtime.world();
    Autoplayer::Settings play;
    play.keeper = options.autoplay;
    play.skill = options.autoplaySkill;
    play.seed = *o.seed;
    Autoplayer player(world, play);
    LevelLock lock(world, level);
    world.addSystem(player);
    world.addSystem(lock);
    runtime.start();

    MatchObserver observer;
    Penalty p;
    std::string scene;
    Log::beginCapture();
    // For 100 penalties this allows 220000 frames, about an hour of game time, so a game that
    // stops producing penalties ends the loop with a smaller tally.
    const long long maxFrames = 2000LL * options.soak + 20000;
    for (long long f = 0; f < maxFrames && tally.penalties < options.soak && !AppEnv::quitRequested(); ++f) {
      MobileAds::poll();
      world.frame(1.0f / 60.0f);
      const MatchEvents e = observer.observe(world);
      const std::string& now = world.activeScene().name;
      if (now != scene) {
        scene = now;
        if (scene == kMatchResultScene)
          if (auto* m = world.findObjectOfType<PauseManagerPersistent>()) {
            ++tally.matches;
            if (m->ourGoals > m->opponentGoals) ++tally.won;
          }
      }
      // Match results are tallied above this check because the result scene is not the match
      // scene, so its frames go no further than here.
      if (!observer.inMatch()) continue;
      if (e.kick) {
        p = Penalty{};
        p.kicked = true;
        Log::endCapture();  // drop what came before the kick
        Log::beginCapture();
      }
      if (!p.kicked) continue;
      if (GameObject* ball = world.find("Ball"); ball && !p.crossed) {
        const glm::vec3 b = ball->transform().position();
        if (b.z >= content::kGoalLineZ) {
          p.crossed = true;
          p.crossX = b.x;
          p.crossY = b.y;
        }
      }
      // The flags are gathered over the frames, since a catch may be reported before the frame
      // with the save that closes the penalty.
      p.goal |= e.goal;
      p.caught |= e.caught;
      if (e.goal || e.save) {
        count(tally, p, Log::captured());
        p = Penalty{};
      }
    }
    Log::endCapture();
    // player and lock are declared after runtime and so destroyed before it; the world must let go
    // of them first.
    world.removeSystem(lock);
    world.removeSystem(player);
  }
  AppEnv::shutdown();
  std::filesystem::remove_all(dir);
  return tally;
}

double share(int part, int whole) {
  return whole > 0 ? 100.0 * part / whole : 0.0;
}

}  // namespace

int runSoak(const AppOptions& options) {
  Log::setStderr(false);
  const std::string keeper = options.autoplay
                                 ? "autoplay skill " + std::to_string(options.autoplaySkill).substr(0, 4)
                                 : "never taps";
  std::printf(
      "| keeper | level | penalties | goals %% | saved by keeper %% | caught %% | woodwork %% | wide or over "
      "%% "
      "| other %% | conceded of on target %% | matches | won %% |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (int level = 0; level < 5; ++level) {
    if (options.soakLevel >= 0 && level != options.soakLevel) continue;
    const Tally t = soakLevel(options, level);
    // With 30 goals, 50 keeper saves and 20 catches out of 120 penalties, goals are 25.0 percent
    // but conceded of on target is 30.0 percent.
    const int onTarget = t.goals + t.keeperSaves + t.catches;
    std::printf("| %s | %d | %d | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %d | %.1f |\n",
                keeper.c_str(), level, t.penalties, share(t.goals, t.penalties),
                share(t.keeperSaves, t.penalties), share(t.catches, t.penalties),
                share(t.woodwork, t.penalties), share(t.wide, t.penalties), share(t.other, t.penalties),
                share(t.goals, onTarget), t.matches, share(t.won, t.matches));
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace sh
