#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sh {

// Replaces the file at `path` so that a crash or power loss leaves either the old or the new content,
// never a mix: the bytes go to a temporary file beside it (`<path>.tmp-<pid>-<n>`), are synced, and the
// temporary file is renamed over the target. On failure the old file is untouched, no temporary file is
// left, and `error` (if given) says why. Creates no directories.
bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
bool writeFileAtomic(const std::string& path, std::string_view text, std::string* error = nullptr);

/// nullopt when the file cannot be read or holds more than `maxBytes`; use fileExists() to tell a missing
/// file from an unreadable one.
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::string* error = nullptr,
                                                  size_t maxBytes = SIZE_MAX);

bool fileExists(const std::string& path);
/// True when nothing is left at `path` afterwards (a missing file counts as removed).
bool removeFile(const std::string& path);

/// Where a store writes a second copy of its file after each save (`<path>.copy`), to be read back
/// when the file itself turns out damaged, so that what the player earned outlives a bad disk block.
std::string copyPathOf(const std::string& path);

// Moves a damaged file aside to path + ".damaged" (or ".damaged-1", "-2", ... when earlier copies are
// kept there) so that it is kept for inspection rather than overwritten. Returns the new path, or ""
// (with an error logged) when the file could not be moved.
std::string quarantineFile(const std::string& path);

// Removes the temporary files of writes that were cut off (the writing process was killed) from `dir`.
// For start-up, before this process writes there: a name with this process's own id was left by an
// earlier process that had the same id. Files of processes still running are kept. Returns how many
// were removed.
int removeStaleTempFiles(const std::string& dir);

// The steps of writeFileAtomic, for tests that make each of them fail in turn.
enum class WriteStep { Open, Write, Sync, Rename, SyncDirectory };
/// While set, runs before every step (on the writing thread, with the file the step works on); a
/// non-zero result fails that step with that errno. An empty function clears it.
using WriteFault = std::function<int(WriteStep step, const std::string& file)>;
void setWriteFault(WriteFault fault);

}  // namespace sh
