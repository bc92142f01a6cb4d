/*
 * Asks the player to accept the terms and reports back through a callback. show() builds a modal
 * canvas, lays the card out from top to bottom at reference size and records the parts in the
 * view's ZoomLayout, then wires the buttons and calls update() for the first scaling. A link opens
 * a DocumentPanel over the dialog and leaves it waiting; accept() stores the answer, removes the
 * canvas and then runs the callback.
 */
#include "services/consent/terms_of_service_dialog.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_factory.h"
#include "services/consent/consent_store.h"
#include "services/consent/document_panel.h"

namespace sh {
namespace {

constexpr float kCardWidth = 760.0f;
constexpr float kSide = 56.0f;
constexpr int kBodyFont = 24;
constexpr const char* kMessage =
    "Welcome to Safe Hands! Before your first match, please read our Terms of Service and Privacy "
    "Policy. Tap ACCEPT to agree to them and start playing.";

}  // namespace

TermsOfServiceDialog::TermsOfServiceDialog(ConsentLink termsOfService, ConsentLink privacyPolicy)
    : termsOfService_(std::move(termsOfService)), privacyPolicy_(std::move(privacyPolicy)) {}

bool TermsOfServiceDialog::accepted() {
  return ConsentStore::termsAccepted();
}

void TermsOfServiceDialog::show(World& world, std::function<void()> onClosed) {
  using namespace dialog_style;
  GameObject& root = makeModalCanvas(world, "TermsOfServiceDialog");
  TermsOfServiceView& view = root.addComponent<TermsOfServiceView>();
  view.onClosed_ = std::move(onClosed);

  // Laid out top to bottom at the reference size; the whole card is scaled to the screen later.
  const float bodyHeight = ui::measureText(kMessage, kBodyFont, kCardWidth - 2.0f * kSide).y;
  // These are the steps y walks down below, 396 plus the message height, ending with the margin
  // under the button. A changed gap or row height must be changed in both places.
  const float height = 60.0f + 56.0f + 28.0f + bodyHeight + 36.0f + 44.0f + 40.0f + 80.0f + 52.0f;
  Image& card = makeCard(world, root, "TermsCard", {kCardWidth, height});
  GameObject& c = card.gameObject();
  view.cardSize_ = {kCardWidth, height};
  view.layout_.add(*card.rectTransform());
  // y is the top edge of the next row, measured from the card's centre. With a message 90 high the
  // card is 486 high, y starts at 183 and the title is centred at 155.
  float y = height * 0.5f - 60.0f;
  auto place = [&](RectTransform& rt, glm::vec2 size, float top) {
    rt.setSizeDelta(size);
    rt.setAnchoredPosition({0.0f, top - size.y * 0.5f});
    // Recorded last, because add() stores the size and position as they are at this moment.
    view.layout_.add(rt);
  };

  place(*makeLabel(world, c, "TermsTitle", "Terms of Service", 40, kTitle).rectTransform(),
        {kCardWidth, 56.0f}, y);
  y -= 56.0f + 28.0f;
  place(*makeLabel(world, c, "TermsMessage", kMessage, kBodyFont, kBody).rectTransform(),
        {kCardWidth - 2.0f * kSide, bodyHeight}, y);
  y -= bodyHeight + 36.0f;

  Button& terms = makeLinkButton(world, c, "TermsLink", termsOfService_.title);
  Button& privacy = makeLinkButton(world, c, "PrivacyLink", privacyPolicy_.title);
  RectTransform& termsRect = *terms.getComponent<RectTransform>();
  RectTransform& privacyRect = *privacy.getComponent<RectTransform>();
  const float gap = 48.0f;
  // The two links are centred as a pair. Widths of 200 and 150 give a total of 398 and centres at
  // -99 and 124, which leaves the gap of 48 between them.
  const float total = termsRect.sizeDelta().x + gap + privacyRect.sizeDelta().x;
  termsRect.setAnchoredPosition({-total * 0.5f + termsRect.sizeDelta().x * 0.5f, y - 22.0f});
  privacyRect.setAnchoredPosition({total * 0.5f - privacyRect.sizeDelta().x * 0.5f, y - 22.0f});
  view.layout_.add(termsRect);
  view.layout_.add(privacyRect);
  y -= 44.0f + 40.0f;

  Button& accept = makeActionButton(world, c, "AcceptButton", "ACCEPT", {320.0f, 80.0f});
  place(*accept.getComponent<RectTransform>(), {320.0f, 80.0f}, y);

  // The listeners hold Refs and copies of the links, nothing of this TermsOfServiceDialog, so it
  // need not outlive show().
  Ref<GameObject> rootRef(root);
  // A named copy, not a structured binding: the browser build's clang cannot capture those.
  for (const auto& entry : {std::pair{&terms, termsOfService_}, std::pair{&privacy, privacyPolicy_}})
    entry.first->onClick.addListener([rootRef, link = entry.second] {
      if (rootRef) DocumentPanel::open(rootRef->world(), *rootRef, link);
    });
  Ref<TermsOfServiceView> self(view);
  accept.onClick.addListener([self] {
    if (self) self->accept();
  });
  view.acceptButton = accept;
  view.termsLink = terms;
  view.privacyLink = privacy;
  view.update();
}

void TermsOfServiceView::accept() {
  // Stored before the callback runs, so code started from there already sees the terms as
  // accepted.
  ConsentStore::acceptTerms();
  // Hidden at once, gone at the end of the frame: whatever the callback opens is alone on screen.
  GameObject& canvas = Canvas::rootOf(gameObject())->gameObject();
  canvas.setActive(false);
  world().destroy(canvas);
  // Moved into a local so that the call does not depend on the view, which has just been given to
  // destroy(). An empty callback is skipped.
  if (auto done = std::move(onClosed_)) done();
}

void TermsOfServiceView::update() {
  const Canvas* canvas = Canvas::rootOf(gameObject());
  // Scaling is redone only when the canvas size has changed, for example when the screen is
  // rotated.
  if (!canvas || canvas->size() == laidOutFor_) return;
  laidOutFor_ = canvas->size();
  layout_.apply(dialog_style::fitZoom(laidOutFor_, cardSize_));
}

void TermsOfServiceView::visitRefs(RefVisitor& v) {
  v(acceptButton);
  v(termsLink);
  v(privacyLink);
}

}  // namespace sh
