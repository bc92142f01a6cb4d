#include "engine/platform/app_env.h"

#include <cassert>
#include <set>

namespace sh {
namespace {
struct Env {
  std::string dataDir;
  std::unique_ptr<Preferences> prefs;
  bool quit = false;
  int exitCode = 0;
  std::set<std::string> flags;
};
Env& env() {
  static Env e;
  return e;
}
}  // namespace

void AppEnv::configure(const std::string& dataDir) {
  env().dataDir = dataDir;
  env().prefs = std::make_unique<Preferences>(dataDir + "/prefs.json");
  env().prefs->load();
  env().quit = false;
  env().exitCode = 0;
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
  if (!env().quit) env().exitCode = exitCode;
  env().quit = true;
}

bool AppEnv::quitRequested() {
  return env().quit;
}
int AppEnv::exitCode() {
  return env().exitCode;
}

void AppEnv::shutdown() {
  if (env().prefs) env().prefs->save();
}

}  // namespace sh
