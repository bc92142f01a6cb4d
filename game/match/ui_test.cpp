/*
 * Turns one button into a match shortcut: the object's tag, read once in start(), decides whether
 * a click calls nextShot() or MatchEnded() on the ActionManager.
 */
#include "game/match/ui_test.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/match/action_manager.h"

namespace sh {

void UItest::start() {
  button = getComponent<Button>();
  Ref<UItest> self(this);
  const bool restart = gameObject().compareTag("Reset");
  if (button)
    button->onClick.addListener([self, restart] {
      if (!self) return;
      if (restart)
        self->TestRestart();
      else
        self->TestEndMatch();
    });
  // Clicks read gmanager when they happen, so it may be filled after the listener is added.
  // Without a manager they do nothing.
  GameObject* director = world().find("ActionManager");
  gmanager = director ? director->getComponent<ActionManager>() : nullptr;
}

void UItest::TestRestart() {
  if (gmanager) gmanager->nextShot();
}

void UItest::TestEndMatch() {
  if (gmanager) gmanager->MatchEnded();
}

}  // namespace sh
