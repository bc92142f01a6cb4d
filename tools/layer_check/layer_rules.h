#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sh::layers {

// The layer rules of the source tree: includes point only down
// app -> scenes -> game -> services -> engine, content -> engine; and only engine/platform and the
// engine's backends folders reach SDL, GL (epoxy, GLES, EGL) or Bullet headers.

struct Violation {
  std::string file;  // relative to the tree's root, with '/' separators
  int line = 0;
  std::string include;  // as written, with its quotes or brackets
  std::string reason;
};

/// The layer a path relative to the root lies in ("engine", "game", ...); nullopt for other folders.
std::optional<std::string> layerOf(std::string_view path);

/// Whether the header named by an include belongs to SDL, GL or Bullet.
bool isBackendLibraryHeader(std::string_view header);

/// Checks one include of `file` (relative to the root). `header` is the name between the quotes
/// or brackets; `angled` is true for <...>. Returns why it breaks a rule, or nullopt.
std::optional<std::string> checkInclude(std::string_view file, std::string_view header, bool angled);

/// Every rule broken in the layer folders, tests/ and bench/ under `root`, in path and line order.
/// Throws std::runtime_error when `root` holds none of the layer folders.
std::vector<Violation> checkTree(const std::filesystem::path& root);

/// "engine/core/world.cpp:12: #include "game/x.h": engine may include only engine"
std::string describe(const Violation& v);

}  // namespace sh::layers
