#include "game/shop/shop_panel.h"

namespace sh {

void ShopPanel::resetGloves() {
  // The glove buttons arrive with the shop; until then there is nothing to reset.
}

}  // namespace sh
