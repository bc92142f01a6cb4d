#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "services/consent/consent_link.h"
#include "services/consent/dialog_style.h"

namespace sh {

class Button;
class GameObject;
class Text;
class Toggle;
class World;

// One switch of the consent dialog and what it is about.
struct ConsentSection {
  std::string id;
  std::string title;
  std::string description;
  bool initiallyOn = false;
};

// The consent dialog on screen. It is built once, either into a scene's own overlay (so the scene
// can wire its close button) or onto a canvas of its own, and filled each time it opens.
class ConsentDialogView : public Component {
 public:
  /// Named "CloseButton", a direct child of the view's object.
  Ref<Button> closeButton;

  /// Fills the dialog and shows it. A section that was answered before shows the stored answer;
  /// one never answered shows its initial position. `closed` is set once the dialog has closed.
  void open(const std::vector<ConsentSection>& sections, const std::vector<ConsentLink>& privacyPolicies,
            std::shared_ptr<bool> closed);
  bool isOpen() const;
  /// The close button's work: every section's switch is stored (on: granted, off: denied), then
  /// the dialog hides, or goes altogether when it had a canvas of its own.
  void close();
  /// The switch of a section, while the dialog is open.
  Toggle* toggleFor(const std::string& id) const;

  void update() override;
  void visitRefs(RefVisitor& v) override;

 private:
  friend ConsentDialogView& buildConsentDialogView(World&, GameObject&, std::string);
  friend ConsentDialogView& buildConsentDialogCanvas(World&);
  void relayout();

  struct Row {
    std::string id;
    Ref<Toggle> toggle;
  };
  Ref<GameObject> card_;
  Ref<Text> heading_;
  std::vector<Ref<GameObject>> built_;  // what open() made, removed by the next open()
  std::vector<Row> rows_;
  std::shared_ptr<bool> closed_;
  dialog_style::ZoomLayout layout_;
  glm::vec2 cardSize_{0.0f};
  glm::vec2 laidOutFor_{-1.0f};
  float zoom_ = 1.0f;
  bool ownsCanvas_ = false;
};

/// Builds the (hidden) dialog as `parent`'s child `name`, stretched over it.
ConsentDialogView& buildConsentDialogView(World& world, GameObject& parent, std::string name);
/// Builds the dialog on a canvas of its own, which goes when the dialog closes.
ConsentDialogView& buildConsentDialogCanvas(World& world);

// What the game asks for: sections with switches and the privacy-policy links, then show and wait.
class ConsentDialog {
 public:
  /// Shows itself on a canvas of its own.
  ConsentDialog() = default;
  /// Shows itself in `view`, a dialog a scene has built.
  explicit ConsentDialog(ConsentDialogView& view);

  ConsentDialog& addSection(ConsentSection section);
  /// In the order they are shown.
  ConsentDialog& addPrivacyPolicyLinks(std::vector<ConsentLink> links);

  /// Shows the dialog; a timed sequence yields on the wait, which ends when the dialog has closed
  /// (every section's answer stored by then) or has gone with its scene.
  wait::Awaiter showAndWait(World& world);

 private:
  Ref<ConsentDialogView> view_;
  std::vector<ConsentSection> sections_;
  std::vector<ConsentLink> links_;
};

}  // namespace sh
