#include "engine/platform/preferences.h"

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

}  // namespace

Preferences::Preferences(std::string filePath) : filePath_(std::move(filePath)) {}

void Preferences::load() {
  values_.clear();
  dirty_ = false;
  if (!fileExists(filePath_)) return;

  auto keepAside = [this](const std::string& reason) {
    const std::string kept = quarantineFile(filePath_);
    Log::error("Preferences file " + filePath_ + " is damaged (" + reason + "); " +
               (kept.empty() ? std::string("could not move it aside") : "kept as " + kept));
  };

  std::string readError;
  const auto bytes = readFileBytes(filePath_, &readError);
  if (!bytes) {
    keepAside(readError);
    return;
  }
  json root;
  try {
    root = json::parse(bytes->begin(), bytes->end());
  } catch (const json::exception& e) {
    keepAside(e.what());
    return;
  }
  if (!root.is_object()) {
    keepAside(std::string("the top level is a JSON ") + root.type_name() + ", not an object");
    return;
  }

  bool skipped = false;
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (const auto i = asInt32(value)) {
      values_[key] = *i;
    } else {
      std::string shown = value.dump();
      if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
      Log::error("Preferences file " + filePath_ + ": key \"" + key + "\" holds " + shown +
                 ", which is neither a 32-bit integer nor a string; it reads as its default");
      skipped = true;
    }
  }
  if (skipped) {
    // Keep the original for inspection and put the readable keys back at once, so the file on disk
    // does not go on holding values the game cannot read.
    keepAside("some values were skipped");
    dirty_ = true;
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

void Preferences::setInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

void Preferences::setString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

bool Preferences::hasKey(const std::string& key) const {
  return values_.count(key) > 0;
}

void Preferences::deleteKey(const std::string& key) {
  if (values_.erase(key) > 0) dirty_ = true;
}

void Preferences::deleteAll() {
  values_.clear();
  dirty_ = true;
}

bool Preferences::save() {
  if (!dirty_) return true;
  json root = json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      root[key] = *i;
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  // Bytes that are not UTF-8 are written as U+FFFD rather than making every later save fail.
  const std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  std::string error;
  if (!writeFileAtomic(filePath_, text, &error)) {
    save_status::failed("Cannot save preferences to " + filePath_ + ": " + error);
    return false;
  }
  save_status::succeeded();
  dirty_ = false;
  return true;
}

}  // namespace sh
