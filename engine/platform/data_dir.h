#pragma once
#include <string>

namespace sh {

// Where the game keeps its preferences and statistics: `overrideDir` when given (--data-dir), else the
// per-user preference path the platform provides, else "./safehands-data". The directory is created if
// missing. The result has no trailing separator, so file names are appended as "/Name".
std::string resolveDataDir(const std::string& overrideDir);

}  // namespace sh
