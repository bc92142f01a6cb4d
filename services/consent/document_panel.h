#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "services/consent/consent_link.h"
#include "services/consent/dialog_style.h"

namespace sh {

class Button;
class Image;
class ScrollView;
class Text;

// A link opened from a dialog: the text shipped with the game in a scrollable panel over the
// dialog, and, where the app has a browser, the web page beside it.
class DocumentPanel : public Component {
 public:
  Ref<Text> title;
  Ref<ScrollView> viewport;
  Ref<Text> body;
  Ref<Image> scrollThumb;
  Ref<Button> closeButton;

  /// Shows `link` over the dialog whose root is `dialogRoot`; the panel goes when it is closed.
  static DocumentPanel& open(World& world, GameObject& dialogRoot, const ConsentLink& link);

  void update() override;
  void visitRefs(RefVisitor& v) override;

 private:
  void relayout(glm::vec2 canvasSize);
  void placeThumb();

  dialog_style::ZoomLayout layout_;
  Ref<RectTransform> card_;
  glm::vec2 laidOutFor_{-1.0f};
};

}  // namespace sh
