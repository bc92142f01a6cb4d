#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace sh {

// The browser build takes its flags from the page address ("?autoplay&seed=7"). Only flags that
// change how a game plays are taken; none that names a file or folder, since anyone can send a link.
struct PageFlags {
  /// Command-line arguments ("--seed=7"), for parseAppOptions to check like any other.
  std::vector<std::string> args;
  /// Names in the query that are not taken, decoded.
  std::vector<std::string> ignored;
};

/// `query` with or without its leading '?'; "name" is a bare flag, "name=value" one with a value.
PageFlags pageFlagsFromQuery(std::string_view query);

}  // namespace sh
