#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "services/consent/consent_link.h"

namespace sh {

// The start-up scene's component: on a first start the terms of service and the consent dialog,
// after which the scene's way on leads to "Main Menu"; on every later start "Main Menu" at once.
class Init : public Component {
 public:
  static constexpr const char* ADS_PERSONALIZATION_CONSENT = "Ads";

  /// Settings: the terms of service, the game's and the ad network's privacy policies.
  ConsentLinks links;
  /// The first scene's own way on, hidden until the consent dialog has closed.
  Ref<GameObject> wayOn;

  void start() override;
  /// The way on's button.
  void GoToMainMenu();
  void visitRefs(RefVisitor& v) override { v(wayOn); }

 private:
  void TermsOfServiceDialogClosed();
  Routine ShowGDPRConsentDialogAndWait();
  Routine ConsentThenWayOn();
};

}  // namespace sh
