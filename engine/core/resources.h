#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace sh {

// Assets looked up by path. Content registers generated assets at start-up; text assets may
// also come from files compiled into the program.
class Resources {
 public:
  static void registerText(const std::string& path, std::string text);
  /// The text asset at `path`, or nullptr when none is registered.
  static const std::string* text(const std::string& path);

  template <class T>
  static void registerAsset(const std::string& path, std::shared_ptr<T> asset) {
    assets()[Key{path, std::type_index(typeid(T))}] = std::static_pointer_cast<void>(std::move(asset));
  }
  /// The asset of type T at `path`, or null when none is registered.
  template <class T>
  static std::shared_ptr<T> load(const std::string& path) {
    auto it = assets().find(Key{path, std::type_index(typeid(T))});
    return it == assets().end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

  static void clear();

 private:
  struct Key {
    std::string path;
    std::type_index type;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.path) ^ (k.type.hash_code() * 31);
    }
  };
  static std::unordered_map<Key, std::shared_ptr<void>, KeyHash>& assets();
};

}  // namespace sh
