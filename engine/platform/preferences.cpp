#include "engine/platform/preferences.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/save_status.h"

namespace sh {
namespace {

using nlohmann::json;

std::optional<int> asInt32(const json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
      return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

struct TooDeep {};

// Stops the parse of a file nested too deep, before anything recursive (a dump, a walk) meets it.
bool limitDepth(int depth, json::parse_event_t event, json&) {
  const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
  if (opens && depth >= Preferences::kMaxDepth) throw TooDeep{};
  return true;
}

std::string quoted(const std::string& text, size_t limit) {
  // Escaping only lengthens, so the first limit + 8 bytes show at least as much as fits.
  return json(text.substr(0, limit + 8)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Appends the value as compact JSON (as dump() writes it) but stops soon after `limit` characters,
// so a log line never serialises the whole of a big value.
void appendPreview(const json& v, size_t limit, std::string& out) {
  if (out.size() > limit) return;
  if (v.is_array() || v.is_object()) {
    out += v.is_array() ? '[' : '{';
    bool first = true;
    for (auto it = v.begin(); it != v.end() && out.size() <= limit; ++it) {
      if (!first) out += ',';
      first = false;
      if (v.is_object()) out += quoted(it.key(), limit) + ":";
      appendPreview(*it, limit, out);
    }
    out += v.is_array() ? ']' : '}';
  } else if (v.is_string()) {
    out += quoted(v.get_ref<const std::string&>(), limit);
  } else {
    out += v.dump();
  }
}

std::string preview(const json& v) {
  constexpr size_t kShown = 40;
  std::string shown;
  appendPreview(v, kShown, shown);
  if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
  return shown;
}

}  // namespace

struct Preferences::WriteState {
  std::atomic<bool> failed{false};
};

Preferences::Preferences(std::string filePath, std::shared_ptr<FileWriter> writer)
    : filePath_(std::move(filePath)),
      writer_(writer ? std::move(writer) : std::make_shared<SyncFileWriter>()),
      writeState_(std::make_shared<WriteState>()) {}

namespace {

// The object a store's file holds; nullopt, with `why`, when the file cannot be read as one.
std::optional<json> readStoreObject(const std::string& path, std::string& why) {
  std::string readError;
  const auto bytes = readFileBytes(path, &readError, Preferences::kMaxFileBytes);
  if (!bytes) {
    why = readError;
    return std::nullopt;
  }
  json root;
  try {
    root = json::parse(bytes->begin(), bytes->end(), limitDepth);
  } catch (const json::exception& e) {
    why = e.what();
    return std::nullopt;
  } catch (const TooDeep&) {
    why = "nested deeper than " + std::to_string(Preferences::kMaxDepth) + " levels";
    return std::nullopt;
  }
  if (!root.is_object()) {
    why = std::string("the top level is a JSON ") + root.type_name() + ", not an object";
    return std::nullopt;
  }
  return root;
}

}  // namespace

void Preferences::load() {
  // A write still on its way would land after the read and undo it.
  writer_->flush();
  values_.clear();
  changed_ = false;
  writeState_->failed = false;
  if (!fileExists(filePath_)) return;

  auto keepAside = [this](const std::string& reason) {
    const std::string kept = quarantineFile(filePath_);
    Log::error("Preferences file " + filePath_ + " is damaged (" + reason + "); " +
               (kept.empty() ? std::string("could not move it aside") : "kept as " + kept));
  };

  std::string why;
  std::optional<json> root = readStoreObject(filePath_, why);
  bool restored = false;
  if (!root) {
    keepAside(why);
    // The copy written after every save holds the same store, or the one before a write cut off.
    const std::string copy = copyPathOf(filePath_);
    std::string copyWhy;
    if (fileExists(copy)) root = readStoreObject(copy, copyWhy);
    if (!root) return;
    Log::info("Preferences read from the copy " + copy);
    restored = true;
  }

  bool skipped = false;
  for (const auto& [key, value] : root->items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (const auto i = asInt32(value)) {
      values_[key] = *i;
    } else {
      Log::error("Preferences file " + filePath_ + ": key \"" + key + "\" holds " + preview(value) +
                 ", which is neither a 32-bit integer nor a string; it reads as its default");
      skipped = true;
    }
  }
  // Keep the original for inspection and put the readable keys back at once, so the file on disk
  // does not go on holding values the game cannot read (or, read from the copy, is there again).
  if (skipped && !restored) keepAside("some values were skipped");
  if (skipped || restored) {
    changed_ = true;
    save();
  }
}

int Preferences::getInt(const std::string& key, int def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

std::string Preferences::getString(const std::string& key, const std::string& def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void Preferences::set(const std::string& key, Value value) {
  const auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[key] = std::move(value);
  changed_ = true;
}

void Preferences::setInt(const std::string& key, int value) {
  set(key, value);
}

void Preferences::setString(const std::string& key, const std::string& value) {
  set(key, value);
}

bool Preferences::hasKey(const std::string& key) const {
  return values_.count(key) > 0;
}

void Preferences::deleteKey(const std::string& key) {
  if (values_.erase(key) > 0) changed_ = true;
}

void Preferences::deleteAll() {
  values_.clear();
  changed_ = true;
}

bool Preferences::dirty() const {
  return changed_ || writeState_->failed;
}

bool Preferences::save() {
  if (!dirty()) return true;
  json root = json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      root[key] = *i;
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  // Bytes that are not UTF-8 are written as U+FFFD rather than making every later save fail.
  std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  changed_ = false;
  writeState_->failed = false;
  const std::string copy = copyPathOf(filePath_);
  writer_->write(filePath_, text, [state = writeState_, path = filePath_](bool ok, const std::string& error) {
    if (ok)
      save_status::succeeded();
    else
      save_status::failed("Cannot save preferences to " + path + ": " + error);
    state->failed = !ok;
  });
  // The copy is a spare: where it cannot be written the file itself most likely failed too, and
  // said so.
  writer_->write(copy, std::move(text), [](bool, const std::string&) {});
  return !writeState_->failed;
}

bool Preferences::saveAndWait() {
  save();
  writer_->flush();
  return !writeState_->failed;
}

}  // namespace sh
