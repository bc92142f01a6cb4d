#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class Text;

// One glove of the shop: shown as owned (its own design), affordable or out of reach, with its price.
// The button's own face image marks the chosen glove.
class GloveSelectButton : public Component {
 public:
  /// Entries of gloveTextures after the twenty designs.
  static constexpr int kUnaffordableLook = 20;
  static constexpr int kAffordableLook = 21;

  int buttonID = 0;
  int unlockStatus = 0;
  int glovePrice = 0;
  Ref<Text> glovePriceText;
  std::vector<std::shared_ptr<Texture>> gloveTextures;
  /// Carries the RawImage that shows the texture.
  Ref<GameObject> gloveImage;
  Ref<GameObject> padlock;

  void SetGloveLooks();
  void visitRefs(RefVisitor& v) override;
};

/// A price as the shop writes it: digits grouped in thousands ("1,050"); 0 gives an empty text.
std::string formatGlovePrice(int price);

}  // namespace sh
