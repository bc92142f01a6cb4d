/*
 * Reads back the preference and statistics files, then matches the names in the data folder
 * against leftovers of damaged or half-finished writes. Each problem becomes one line of text, and
 * a failed check does not stop the later ones.
 */
#include "app/monkey_files.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"
#include "game/game_state/statistics_file.h"

namespace sh {

std::vector<std::string> storedFileProblems(const std::string& dataDir) {
  std::vector<std::string> problems;
  const std::string prefs = dataDir + "/prefs.json";
  if (fileExists(prefs)) {
    const auto bytes = readFileBytes(prefs);
    // Exceptions are turned off: bad text gives a discarded value and an unreadable file a null
    // one. Neither is an object, so both are reported below.
    const nlohmann::json root =
        bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
    if (!root.is_object())
      problems.push_back("a stored file does not parse: " + prefs + " is not a JSON object");
  }
  const std::string stats = dataDir + statistics_file::kFileName;
  if (fileExists(stats)) {
    const auto bytes = readFileBytes(stats);
    if (!bytes || !statistics_file::decode(*bytes, 0).stats)
      problems.push_back("a stored file does not parse: " + stats + " does not read back");
  }
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".damaged") != std::string::npos)
      problems.push_back("a stored file was damaged: " + name + " was kept aside");
    if (name.find(".tmp-") != std::string::npos)
      problems.push_back("a temporary file was left behind: " + name);
  }
  return problems;
}

}  // namespace sh
