// Checks the layer rules of a source tree: exit 0 when they hold, 1 with one line per breach, 2
// when the tree cannot be read.
#include <cstdio>
#include <exception>

#include "layer_rules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SOURCE_ROOT\n", argv[0]);
    return 2;
  }
  try {
    const auto violations = sh::layers::checkTree(argv[1]);
    for (const auto& v : violations) std::fprintf(stderr, "%s\n", sh::layers::describe(v).c_str());
    if (!violations.empty()) {
      std::fprintf(stderr, "%zu include(s) break the layer rules\n", violations.size());
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "layer check: %s\n", e.what());
    return 2;
  }
}
