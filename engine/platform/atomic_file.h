#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sh {

// Replaces the file at `path` so that a crash or power loss leaves either the old or the new content,
// never a mix: the bytes go to a temporary file beside it, are synced, and the temporary file is renamed
// over the target. On failure the old file is untouched, no temporary file is left, and `error` (if
// given) says why. Creates no directories.
bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
bool writeFileAtomic(const std::string& path, std::string_view text, std::string* error = nullptr);

/// nullopt when the file cannot be read; use fileExists() to tell a missing file from an unreadable one.
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::string* error = nullptr);

bool fileExists(const std::string& path);
/// True when nothing is left at `path` afterwards (a missing file counts as removed).
bool removeFile(const std::string& path);

// Moves a damaged file aside to path + ".damaged" (or ".damaged-1", "-2", ... when earlier copies are
// kept there) so that it is kept for inspection rather than overwritten. Returns the new path, or ""
// (with an error logged) when the file could not be moved.
std::string quarantineFile(const std::string& path);

}  // namespace sh
