#include "engine/platform/data_dir.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace sh {
namespace {

std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

bool ensureDirectory(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Log::error("Cannot create data directory " + dir + ": " + ec.message());
    return false;
  }
  if (!std::filesystem::is_directory(dir, ec)) {
    Log::error("Data directory " + dir + " exists but is not a directory");
    return false;
  }
  return true;
}

}  // namespace

std::string resolveDataDir(const std::string& overrideDir) {
  if (!overrideDir.empty()) {
    // An explicit choice is kept even if it cannot be created: the failures show up in the log, and
    // quietly writing somewhere else would hide the player's data.
    const std::string dir = withoutTrailingSeparator(overrideDir);
    ensureDirectory(dir);
    return dir;
  }
  if (char* pref = SDL_GetPrefPath("SafeHands", "SafeHands")) {
    const std::string dir = withoutTrailingSeparator(pref);
    SDL_free(pref);
    if (ensureDirectory(dir)) return dir;
  } else {
    Log::error(std::string("No per-user data directory: ") + SDL_GetError());
  }
  const std::string fallback = "./safehands-data";
  Log::info("Using data directory " + fallback);
  ensureDirectory(fallback);
  return fallback;
}

}  // namespace sh
