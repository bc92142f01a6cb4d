#pragma once
#include "engine/core/world.h"

namespace sh {

class PauseManagerPersistent;

/// The overlay's how-to-play panel: the slides with their captions and page dots, and a button
/// that closes it. Built switched off; the manager shows it.
GameObject& buildHowToPlayPanel(World& world, PauseManagerPersistent& manager, GameObject& overlay);

}  // namespace sh
