#pragma once
#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace sh {

class Material;

// Dresses a glove model of the match in the glove the player has chosen in the shop.
class GloveCore : public Component {
 public:
  std::shared_ptr<Material> gloveCoreMaterial;
  /// One per glove index, the shop's designs.
  std::vector<std::shared_ptr<Texture>> gloveTextures;

  void start() override;
  void SetGloveLooks();
};

}  // namespace sh
