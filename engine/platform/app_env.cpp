/*
 * Holds the app's process-wide state in one Env behind static functions. configure() has to run
 * before prefs() and may run again: it then finishes the old writes, loads the new directory's
 * preferences and clears any quit request, while the flags and the writer stay.
 */
#include "engine/platform/app_env.h"

#include <cassert>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/save_status.h"

namespace sh {
namespace {
struct Env {
  std::string dataDir;
  std::shared_ptr<FileWriter> writer;
  std::unique_ptr<Preferences> prefs;
  bool quit = false;
  int exitCode = 0;
  std::set<std::string> flags;
};
Env& env() {
  // Built on first use, so flags can be set before configure().
  static Env e;
  return e;
}
}  // namespace

void AppEnv::configure(const std::string& dataDir) {
  Env& e = env();
  // What the previous configuration handed over lands before its store goes, and before the sweep
  // below could take one of its temporary files for a leftover.
  if (e.writer) e.writer->flush();
  // One writer serves all configurations, and each new preference store shares it.
  if (!e.writer) e.writer = makeFileWriter();
  if (const int removed = removeStaleTempFiles(dataDir))
    Log::info("Removed " + std::to_string(removed) + " temporary files of interrupted saves from " + dataDir);
  e.dataDir = dataDir;
  save_status::reset();
  e.prefs = std::make_unique<Preferences>(dataDir + "/prefs.json", e.writer);
  e.prefs->load();
  e.quit = false;
  e.exitCode = 0;
}

void AppEnv::setFlag(const std::string& name, bool on) {
  if (on)
    env().flags.insert(name);
  else
    env().flags.erase(name);
}

bool AppEnv::flag(const std::string& name) {
  return env().flags.count(name) > 0;
}

bool AppEnv::configured() {
  return env().prefs != nullptr;
}

const std::string& AppEnv::persistentDataPath() {
  return env().dataDir;
}

Preferences& AppEnv::prefs() {
  assert(env().prefs && "AppEnv::configure must run before the game starts");
  return *env().prefs;
}

void AppEnv::requestQuit(int exitCode) {
  // The first request decides the code: requestQuit(2) followed by requestQuit(0) still exits with
  // 2.
  if (!env().quit) env().exitCode = exitCode;
  env().quit = true;
}

bool AppEnv::quitRequested() {
  return env().quit;
}
int AppEnv::exitCode() {
  return env().exitCode;
}

bool AppEnv::flushToDisk() {
  // Before configure() there is nothing to save, which counts as success.
  if (!env().prefs) return true;
  return env().prefs->saveAndWait();
}

void AppEnv::shutdown() {
  flushToDisk();
}

}  // namespace sh
