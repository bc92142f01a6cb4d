#include "engine/platform/app_env.h"

#include <cassert>

#include "engine/platform/save_status.h"

namespace sh {
namespace {
struct Env {
  std::string dataDir;
  std::unique_ptr<Preferences> prefs;
  bool quit = false;
  int exitCode = 0;
};
Env& env() {
  static Env e;
  return e;
}
}  // namespace

void AppEnv::configure(const std::string& dataDir) {
  env().dataDir = dataDir;
  save_status::reset();
  env().prefs = std::make_unique<Preferences>(dataDir + "/prefs.json");
  env().prefs->load();
  env().quit = false;
  env().exitCode = 0;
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
