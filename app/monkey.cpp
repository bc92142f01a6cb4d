/*
 * Runs the random-input test one frame at a time from platformEvents(). Chaos frames throw input,
 * recovery frames step the way home until it ends, and finish() then checks the stored files and
 * asks for the quit. Panel watching goes on through both phases. Every problem passes through
 * found(), and whether its list is empty decides the exit code.
 */
#include "app/monkey.h"

#include "app/monkey_files.h"
#include "app/monkey_panels.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_env.h"

namespace sh {

// Both halves of the 64-bit seed are folded in, so seeds that differ only in the upper half still
// give different runs. input_ keeps a reference to rng_, so rng_ must stay declared before it.
Monkey::Monkey(World& world, Settings settings)
    : world_(world),
      settings_(settings),
      rng_(static_cast<std::mt19937::result_type>(settings.seed ^ (settings.seed >> 32) ^ 0x6d6f6e6bu)),
      input_(rng_) {
  Log::info("Monkey: seed " + std::to_string(settings.seed) + ", " + std::to_string(settings.frames) +
            " frames of random input");
}

void Monkey::found(const std::string& what) {
  // A stuck panel is seen again on each frame; the same text is logged and counted once.
  if (!reported_.insert(what).second) return;
  findings_.push_back(what);
  Log::error("Monkey stuck state (seed " + std::to_string(settings_.seed) + ", frame " +
             std::to_string(world_.time().frameCount) + "): " + what);
}

// A panel still shown after its screen has gone stays over the next one.
void Monkey::watch() {
  const std::string& scene = world_.activeScene().name;
  if (scene.empty()) return;
  screens_.insert(scene);
  PauseManagerPersistent* m = world_.findObjectOfType<PauseManagerPersistent>();
  if (!m) return;
  for (const MonkeyPanel& p : kMonkeyPanels) {
    if (!panelShown(*m, p)) {
      openedOn_.erase(p.name);
      continue;
    }
    // emplace() leaves an existing entry alone, so the scene kept is the one where the panel was
    // first seen. Hiding the panel erases the entry, so reopening it elsewhere starts afresh.
    const auto [at, opened] = openedOn_.emplace(p.name, scene);
    if (!opened && at->second != scene)
      found(std::string(p.name) + " outlives its screen: opened on \"" + at->second +
            "\", still shown over \"" + scene + "\"");
  }
}

void Monkey::platformEvents() {
  if (phase_ == Phase::Done) return;
  watch();
  if (phase_ == Phase::Chaos) {
    // With 3 frames asked for, frame_ 0, 1 and 2 throw input; the fourth call lets go, and
    // recovery starts on the fifth.
    if (frame_++ < settings_.frames) {
      input_.step(world_);
      return;
    }
    input_.release(world_);
    phase_ = Phase::Recovery;
    Log::info("Monkey: " + std::to_string(input_.events()) +
              " events thrown; going back to the main menu from " + MonkeyRecovery::describe(world_));
    return;
  }
  switch (recovery_.step(world_)) {
    case MonkeyRecovery::Result::Running:
      return;
    case MonkeyRecovery::Result::Stuck:
      found(recovery_.stuck());
      break;
    case MonkeyRecovery::Result::Home:
      Log::info("Monkey: back on the main menu with " + std::to_string(recovery_.taps()) + " taps");
      break;
  }
  finish();
}

void Monkey::finish() {
  phase_ = Phase::Done;
  // The background writer may be between its temporary file and the rename: let it land first.
  AppEnv::flushToDisk();
  // Checked before the count and the exit code below, since a bad file counts as a finding too.
  for (const std::string& problem : storedFileProblems(AppEnv::persistentDataPath())) found(problem);
  std::string screens;
  for (const std::string& s : screens_) screens += (screens.empty() ? "" : ", ") + s;
  Log::info("Monkey: screens seen: " + screens + "; stuck states: " + std::to_string(findings_.size()));
  AppEnv::requestQuit(findings_.empty() ? 0 : kStuckExitCode);
}

}  // namespace sh
