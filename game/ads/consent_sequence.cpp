/*
 * Builds the consent dialog with one switch and two policy links, then suspends until the dialog
 * is done.
 */
#include "game/ads/consent_sequence.h"

#include "engine/core/world.h"
#include "game/game_state/pause_manager_persistent.h"
#include "services/consent/consent_store.h"

namespace sh {

// Parameters are taken by value because the coroutine can outlive the caller's arguments.
Routine ShowGDPRConsentDialogAndWait(ConsentLinks links, Ref<ConsentDialogView> view) {
  ConsentDialog dialog = view ? ConsentDialog(*view) : ConsentDialog();
  dialog.addSection(
      {PauseManagerPersistent::ADS_PERSONALIZATION_CONSENT, kAdsConsentTitle, kAdsConsentDescription, false});
  dialog.addPrivacyPolicyLinks({links.privacyPolicy, links.adNetworkPrivacyPolicy});
  co_await dialog.showAndWait(World::current());
  ConsentStore::state(PauseManagerPersistent::ADS_PERSONALIZATION_CONSENT);
}

}  // namespace sh
