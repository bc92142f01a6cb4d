#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "services/consent/consent_link.h"
#include "services/consent/dialog_style.h"

namespace sh {

class Button;
class Text;
class World;

// The terms-of-service dialog: a short message, links to the terms and the privacy policy, and an
// ACCEPT button. There is no way past it but accepting.
class TermsOfServiceDialog {
 public:
  TermsOfServiceDialog(ConsentLink termsOfService, ConsentLink privacyPolicy);

  /// Whether the player has accepted the terms, on this start or an earlier one.
  static bool accepted();
  /// Shows the dialog on a canvas of its own. Once the player has accepted (which is stored at
  /// once) and the dialog is gone, `onClosed` runs.
  void show(World& world, std::function<void()> onClosed);

 private:
  ConsentLink termsOfService_;
  ConsentLink privacyPolicy_;
};

// The dialog on screen.
class TermsOfServiceView : public Component {
 public:
  Ref<Button> acceptButton;
  Ref<Button> termsLink;
  Ref<Button> privacyLink;

  void update() override;
  void visitRefs(RefVisitor& v) override;

 private:
  friend class TermsOfServiceDialog;
  void accept();
  dialog_style::ZoomLayout layout_;
  glm::vec2 cardSize_{0.0f};
  glm::vec2 laidOutFor_{-1.0f};
  std::function<void()> onClosed_;
};

}  // namespace sh
