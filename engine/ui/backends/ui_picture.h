#pragma once
#include "engine/platform/gl_api.h"

#include <glm/vec2.hpp>

namespace sh {

/// A block of a picture's pixels, counted from its bottom-left.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where a picture's pixels lie in a GL texture: a texture of its own, or a part of the shared atlas.
struct UiPicture {
  GLuint texture = 0;
  /// The picture's edges in the texture's coordinates. What is stored may be a cropped part of it.
  glm::vec2 uvMin{0.0f}, uvMax{1.0f};
  /// Samples are kept between these (the centres of the outermost stored texels), so that a
  /// picture in the atlas never shows its neighbours and one of its own is clamped at its edges.
  glm::vec2 clampMin{0.0f}, clampMax{1.0f};
  glm::ivec2 size{0};  // pixels
};

}  // namespace sh
