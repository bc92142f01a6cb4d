/*
 * Draws a shop glove from its unlock status, its price and the player's coins. SetGloveLooks()
 * reads coins and chosen glove only when called, so a change to either needs another call.
 */
#include "game/shop/glove_select_button.h"

#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"

namespace sh {

std::string formatGlovePrice(int price) {
  if (price == 0) return "";
  // Widened before the sign is turned, because the lowest int has no positive counterpart.
  std::string digits = std::to_string(price < 0 ? -static_cast<long long>(price) : price);
  // Works from the right, so an insertion does not shift the places still to come: 1234567 becomes
  // 1234,567 and then 1,234,567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), ",");
  return price < 0 ? "-" + digits : digits;
}

void GloveSelectButton::visitRefs(RefVisitor& v) {
  v(glovePriceText);
  v(gloveImage);
  v(padlock);
}

void GloveSelectButton::SetGloveLooks() {
  PauseManagerPersistent* m = PauseManagerPersistent::Instance();
  auto texture = [this](int entry) {
    return entry >= 0 && entry < static_cast<int>(gloveTextures.size())
               ? gloveTextures[static_cast<size_t>(entry)]
               : nullptr;
  };
  RawImage* image = gloveImage ? gloveImage->getComponent<RawImage>() : nullptr;
  if (padlock) padlock->setActive(false);
  if (unlockStatus == 1) {
    if (image) image->texture = texture(buttonID);
    if (glovePriceText) glovePriceText->text = "";
  } else {
    if (glovePriceText) glovePriceText->text = formatGlovePrice(glovePrice);
    // Coins equal to the price are enough.
    const bool outOfReach = m->myCoins < glovePrice;
    if (image) image->texture = texture(outOfReach ? kUnaffordableLook : kAffordableLook);
    if (outOfReach && padlock) padlock->setActive(true);
  }
  if (Image* face = getComponent<Image>()) face->setEnabled(buttonID == m->myGloveIndex);
}

}  // namespace sh
