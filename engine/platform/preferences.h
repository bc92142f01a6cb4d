#pragma once
#include <map>
#include <string>
#include <variant>

namespace sh {

// The game's key-value store of 32-bit integers and strings, kept as a JSON object in one file.
// Values keep their type: an integer read as a string (or the reverse) gives the default.
//
// Changes live in memory until save(); the app flushes the store once more when it quits.
// A damaged file is never lost: it is moved aside (see quarantineFile) and logged, and the store
// goes on with what could be read from it.
class Preferences {
 public:
  explicit Preferences(std::string filePath);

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

  /// Writes the whole store atomically if anything changed. On failure the error is logged and the
  /// changes stay pending, so the next save() tries again.
  bool save();
  bool dirty() const { return dirty_; }

  const std::string& filePath() const { return filePath_; }

 private:
  using Value = std::variant<int, std::string>;

  std::string filePath_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace sh
