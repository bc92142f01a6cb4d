/*
 * Steps the button's outline in an endless routine, started once the manager is stored, since
 * pulseTick() compares its team index with buttonID.
 */
#include "game/menus/team_button.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "game/game_state/pause_manager_persistent.h"

namespace sh {

void TeamButton::start() {
  pManager = Ref<PauseManagerPersistent>(PauseManagerPersistent::Instance());
  startRoutine(outlinePulse());
}

Routine TeamButton::outlinePulse() {
  for (;;) {
    pulseTick();
    co_await wait::seconds(kPulseSeconds);
  }
}

void TeamButton::pulseTick() {
  ++outlineCounter;
  Outline* outline = gameObject().getComponent<Outline>();
  if (!outline || !pManager) return;
  if (buttonID == pManager->myTeamIndex) {
    outline->effectColor = {1.0f, 1.0f, 0.46f, 1.0f};
    const int m = outlineCounter;
    // Rises to 10 and falls back: 7 gives 7, 10 gives 10, 13 gives 7 and 20 gives 0. The counter
    // moves by two per tick here, so a full pulse takes ten ticks, about a second.
    const int d = m % 20 < 10 ? m % 10 : 10 - m % 10;
    outline->effectDistance = glm::vec2(static_cast<float>(d));
    ++outlineCounter;
  } else {
    outline->effectColor = {0.0f, 0.0f, 0.0f, 1.0f};
    outline->effectDistance = {5.0f, 5.0f};
  }
}

}  // namespace sh
