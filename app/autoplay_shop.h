#pragma once
#include <optional>
#include <string>

namespace sh {

class World;

// What the built-in player makes of the glove shop on screen: the credits in the headline and, of
// the gloves it does not own (those showing a price), the cheapest. Nothing but the labels is read.
struct ShopView {
  bool shown = false;
  std::optional<int> credits;  // none while the headline says something else
  int cheapest = -1;           // glove index; -1 when every glove is owned
  int cheapestPrice = 0;
  int chosen = -1;         // the highlighted glove
  bool adOffered = false;  // the rewarded-ad button can be pressed
};

ShopView lookAtShop(World& world);

/// The number in "YOUR CREDITS: 1,050" or "CREDITS: 40", read past any group separators; none when
/// the label does not start with `prefix` or holds no digits.
std::optional<int> creditsIn(const std::string& label, const std::string& prefix);

}  // namespace sh
