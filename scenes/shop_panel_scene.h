#pragma once
#include "engine/core/world.h"

namespace sh {

class PauseManagerPersistent;

/// The glove shop on the persistent overlay `root`: its panel, glove button template, headline,
/// reward-ad offer and the rewarded ad unit, wired to `manager`.
void buildShopPanel(World& world, PauseManagerPersistent& manager, GameObject& root);

}  // namespace sh
