#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/platform/file_writer.h"

namespace sh {

// The game's key-value store of 32-bit integers and strings, kept as a JSON object in one file.
// Values keep their type: an integer read as a string (or the reverse) gives the default.
//
// Changes live in memory until save(), which hands the whole store to the file writer; setting a key to
// the value it holds is no change. The app waits for the disk (saveAndWait) only when it goes to the
// background, loses focus or quits. Every save also writes a spare copy (copyPathOf). A damaged file is
// never lost: it is moved aside (see quarantineFile) and logged, and the store goes on with the copy,
// put back in place at once (empty when there is no readable copy). A file that reads but holds some
// values of other types keeps the values it can.
class Preferences {
 public:
  /// Files bigger than this, or nested deeper than kMaxDepth, are damaged: no store of ours gets there.
  static constexpr size_t kMaxFileBytes = 1 << 20;
  static constexpr int kMaxDepth = 64;

  /// Without a writer the store writes at once, on the caller's thread.
  explicit Preferences(std::string filePath, std::shared_ptr<FileWriter> writer = nullptr);

  /// Replaces the in-memory store with the file's content (unsaved changes are dropped).
  void load();

  int getInt(const std::string& key, int def) const;
  std::string getString(const std::string& key, const std::string& def) const;
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  /// The next save() writes an empty object, so the file stays and reads back as all defaults.
  void deleteAll();

  /// Hands the whole store to the writer if anything changed since the last save, or if that save's
  /// write failed. A failed write is logged as an error and leaves the store dirty, so the next save()
  /// tries again. Returns false when the write is known to have failed (at once with a writer that
  /// writes on the caller's thread).
  bool save();
  /// save(), then waits until the writer has the file on disk; false when it could not be written.
  bool saveAndWait();
  /// True while some change is not handed to the writer or its write failed.
  bool dirty() const;

  const std::string& filePath() const { return filePath_; }

 private:
  using Value = std::variant<int, std::string>;
  // Shared with the writer's callbacks, which may outlive the store and run on another thread.
  struct WriteState;

  void set(const std::string& key, Value value);

  std::string filePath_;
  std::shared_ptr<FileWriter> writer_;
  std::shared_ptr<WriteState> writeState_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
};

}  // namespace sh
