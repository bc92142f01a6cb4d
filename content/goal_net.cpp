/*
 * Builds the goal net's repeating tile once, on the first call, and returns that same shared
 * texture to every caller.
 */
#include "content/goal_net.h"

#include <algorithm>
#include <cmath>

namespace sh::content {

std::shared_ptr<Texture> netCordTexture() {
  static const std::shared_ptr<Texture> texture = [] {
    auto t = std::make_shared<Texture>();
    t->name = "netCords";
    constexpr int n = 16;
    t->width = t->height = n;
    t->rgba.resize(static_cast<size_t>(n * n * 4));
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // A cord two texels wide with a soft texel either side.
        auto cord = [](int i) {
          // The half-tile shift puts the cord mid-tile: texels 7 and 8 give d = 7.5 and full
          // alpha, 6 and 9 give 6.5 and half, the rest none.
          const float d = std::abs(static_cast<float>((i + n / 2) % n) - (n / 2 - 0.5f));
          return std::clamp(d - (n / 2 - 2.0f), 0.0f, 1.0f);
        };
        const float a = std::max(cord(x), cord(y));
        uint8_t* p = &t->rgba[static_cast<size_t>((y * n + x) * 4)];
        p[0] = p[1] = p[2] = 245;
        p[3] = static_cast<uint8_t>(std::lround(255.0f * a));
      }
    return t;
  }();
  return texture;
}

}  // namespace sh::content
