#pragma once
#include <string>

#include "engine/core/object.h"

namespace sh {

class Button;
class GameObject;
class Text;
class World;

// The full-screen panel the stand-in shows in place of a network ad.
struct HouseAdPanel {
  Ref<GameObject> root;
  Ref<Text> countdown;
  /// Hidden until the countdown has run out.
  Ref<Button> close;
};

HouseAdPanel makeHouseAdPanel(World& world, bool rewarded);

/// "Ad closes in N".
std::string houseAdCountdownText(int secondsLeft);

}  // namespace sh
