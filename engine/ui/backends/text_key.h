#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace sh {

// What a rendered text image depends on: the same string at another size, wrap width or line
// alignment is another image.
struct TextKey {
  std::string text;
  int pixelSize = 0;
  int wrapWidth = 0;
  int horizontal = 0;  // -1 left, 0 centre, 1 right

  bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
  size_t operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    for (int v : {k.pixelSize, k.wrapWidth, k.horizontal}) h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
  }
};

}  // namespace sh
