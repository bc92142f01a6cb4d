#pragma once
#include <vector>

#include "engine/core/assets.h"
#include "engine/ui/backends/ui_picture.h"

namespace sh {

/// Where `image` (rows from the top) is not fully clear: one box per band of rows with something
/// in them, as wide as what is in that band, counted from the image's bottom-left; bands from the
/// top down. Nothing for a clear image. A text's lines come out one box each.
void inkBands(const Texture& image, std::vector<PixelBox>& out);
/// The smallest box around all of `bands` (an empty box for none).
PixelBox boundsOf(const std::vector<PixelBox>& bands);

}  // namespace sh
