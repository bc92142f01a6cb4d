/*
 * Chooses at start-up between the main menu and the first-run dialogs. When the terms dialog
 * closes, its callback starts a routine that awaits the consent dialog and then shows wayOn.
 */
#include "game/ads/init.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/consent_sequence.h"
#include "game/game_state/scene_names.h"
#include "services/consent/terms_of_service_dialog.h"

namespace sh {

void Init::start() {
  if (wayOn) wayOn->setActive(false);
  if (TermsOfServiceDialog::accepted()) {
    GoToMainMenu();
    return;
  }
  // The callback may run after this component is gone, so it captures a Ref it can test.
  Ref<Init> self(this);
  TermsOfServiceDialog(links.termsOfService, links.privacyPolicy).show(world(), [self] {
    if (self) self->TermsOfServiceDialogClosed();
  });
}

void Init::GoToMainMenu() {
  world().time().timeScale = 1.0f;
  world().loadScene(kMainMenuScene);
}

void Init::TermsOfServiceDialogClosed() {
  Log::info("Accepted Terms of Service");
  startRoutine(ConsentThenWayOn());
}

Routine Init::ShowGDPRConsentDialogAndWait() {
  return sh::ShowGDPRConsentDialogAndWait(links, Ref<ConsentDialogView>());
}

Routine Init::ConsentThenWayOn() {
  co_await ShowGDPRConsentDialogAndWait();
  if (wayOn) wayOn->setActive(true);
}

}  // namespace sh
