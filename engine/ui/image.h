#pragma once
#include <memory>

#include "engine/core/assets.h"
#include "engine/ui/graphic.h"

namespace sh {

// A sprite tinted by the graphic's colour; without a sprite, a plain rectangle of that colour.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  float fillAmount = 1.0f;
};

}  // namespace sh
