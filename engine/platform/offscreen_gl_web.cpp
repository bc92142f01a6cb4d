#include "engine/platform/offscreen_gl.h"

// The browser draws only into its page's canvas.
namespace sh {

struct OffscreenGl::Impl {};

std::unique_ptr<OffscreenGl> OffscreenGl::open(int, int, std::string& why, int) {
  why = "no offscreen GL in the browser";
  return nullptr;
}

OffscreenGl::~OffscreenGl() = default;

bool OffscreenGl::makeCurrent() {
  return false;
}

void OffscreenGl::finishFrame() {}

void OffscreenGl::clearFrame() {}

}  // namespace sh
