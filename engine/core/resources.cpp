/*
 * Keeps type-erased assets in one map keyed by path and type together, so a path can hold one
 * asset per type.
 */
#include "engine/core/resources.h"

namespace sh {

std::unordered_map<Resources::Key, std::shared_ptr<void>, Resources::KeyHash>& Resources::assets() {
  // Built on first use, whichever caller comes first.
  static std::unordered_map<Key, std::shared_ptr<void>, KeyHash> map;
  return map;
}

void Resources::registerText(const std::string& path, std::string text) {
  registerAsset<std::string>(path, std::make_shared<std::string>(std::move(text)));
}

const std::string* Resources::text(const std::string& path) {
  return load<std::string>(path).get();
}

void Resources::clear() {
  assets().clear();
}

}  // namespace sh
