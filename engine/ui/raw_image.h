#pragma once
#include <memory>

#include "engine/core/assets.h"
#include "engine/ui/graphic.h"

namespace sh {

// A whole texture tinted by the graphic's colour, such as a flag.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
};

}  // namespace sh
