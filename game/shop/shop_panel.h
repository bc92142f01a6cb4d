#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace sh {

class GloveSelectButton;

// The glove shop panel. Its buttons are made the first time the shop opens.
class ShopPanel : public Component {
 public:
  std::vector<Ref<GameObject>> gloveSelectButtonsArr;

  /// Only glove 0 stays owned; nothing to do before the buttons exist.
  void resetGloves();
};

}  // namespace sh
