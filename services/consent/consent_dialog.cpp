/*
 * Shows a consent dialog and stores its switches when it closes. ConsentDialog gathers sections
 * and links, and showAndWait hands them to a view, building one on a canvas of its own if there is
 * none. The view's open measures the content with plan, rebuilds the card and shows it; update
 * then follows the canvas size and the switches. A shared bool joins the two sides: close sets it,
 * and the waiting routine goes on.
 */
#include "services/consent/consent_dialog.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "services/consent/consent_store.h"
#include "services/consent/document_panel.h"

namespace sh {
namespace {

// Reference sizes; the card is scaled as a whole to the screen.
constexpr float kCardWidth = 760.0f;
constexpr float kSide = 40.0f;
constexpr float kInsetPad = 24.0f;
constexpr glm::vec2 kSwitch{104.0f, 56.0f};
constexpr glm::vec2 kClose{300.0f, 80.0f};
// The button's 80 units and the 44 below it, 124 in all; open places the button with the same 44.
constexpr float kCloseBand = 44.0f + kClose.y;
constexpr int kDescriptionFont = 22;

// Height of the card above the close button for these sections and links.
struct Plan {
  std::vector<float> descriptionHeights;
  float height = 0.0f;
};

// Adds up the steps by which open moves down the card, so a gap changed here must change there
// too. One section with a 50 high description and two links give 128 + 192 + 138 + 152 = 610.
Plan plan(const std::vector<ConsentSection>& sections, size_t links) {
  Plan p;
  p.height = 52.0f + 52.0f + 24.0f;
  // 760 less 80 for the card's sides and 48 for the inset's padding is 632, the textWidth used in
  // open. With another width the text would wrap differently and the measured height would not
  // fit.
  const float wrap = kCardWidth - 2.0f * kSide - 2.0f * kInsetPad;
  for (const ConsentSection& s : sections) {
    const float h = ui::measureText(s.description, kDescriptionFont, wrap).y;
    p.descriptionHeights.push_back(h);
    p.height += kInsetPad + kSwitch.y + 14.0f + h + kInsetPad + 24.0f;
  }
  if (links > 0) p.height += 30.0f + 8.0f + 48.0f * static_cast<float>(links) + 4.0f;
  p.height += 28.0f + kCloseBand;
  return p;
}

Toggle& makeSwitch(World& world, GameObject& parent, const std::string& name) {
  using namespace dialog_style;
  Image& track = ui::makeImage(world, parent, name, rounded(glm::ivec2(kSwitch), 28), kSwitch, {0.0f, 0.0f});
  Toggle& toggle = track.gameObject().addComponent<Toggle>();
  Image& knob =
      ui::makeImage(world, track.gameObject(), "Knob", rounded({44, 44}, 22), {44.0f, 44.0f}, {0.0f, 0.0f});
  knob.raycastTarget = false;
  return toggle;
}

}  // namespace

// Makes the parts that stay for all showings: card, heading and close button. What depends on the
// sections and links is added by open, which also switches the root on.
ConsentDialogView& buildConsentDialogView(World& world, GameObject& parent, std::string name) {
  using namespace dialog_style;
  GameObject& root = makeModalRoot(world, parent, std::move(name));
  ConsentDialogView& view = root.addComponent<ConsentDialogView>();
  Image& card = makeCard(world, root, "ConsentCard", {kCardWidth, 400.0f});
  view.card_ = card.gameObject();
  view.heading_ = makeLabel(world, card.gameObject(), "ConsentHeading", "Privacy Settings", 38, kTitle);
  Button& close = makeActionButton(world, root, "CloseButton", "CLOSE", kClose);
  Ref<ConsentDialogView> self(view);
  close.onClick.addPersistentListener([self] {
    if (self) self->close();
  });
  view.closeButton = close;
  root.setActive(false);
  return view;
}

ConsentDialogView& buildConsentDialogCanvas(World& world) {
  Canvas& canvas = ui::makeCanvas(world, "ConsentDialogCanvas", 1280.0f, 720.0f, dialog_style::kSortingOrder);
  ConsentDialogView& view = buildConsentDialogView(world, canvas.gameObject(), "ConsentDialog");
  view.ownsCanvas_ = true;
  return view;
}

void ConsentDialogView::open(const std::vector<ConsentSection>& sections,
                             const std::vector<ConsentLink>& privacyPolicies, std::shared_ptr<bool> closed) {
  using namespace dialog_style;
  if (closed_) *closed_ = true;  // a showing still waiting is over: this one replaces it
  closed_ = std::move(closed);
  for (const Ref<GameObject>& o : built_)
    if (o) {
      // Hidden at once, since destroy is a request and the old parts may not be gone yet when the
      // new ones appear.
      o->setActive(false);
      world().destroy(*o);
    }
  built_.clear();
  // The switches of a showing that is replaced are dropped unstored; storing happens in close.
  rows_.clear();
  layout_.clear();
  GameObject& card = *card_;
  World& w = world();

  const Plan p = plan(sections, privacyPolicies.size());
  cardSize_ = {kCardWidth, p.height};
  RectTransform& cardRect = *card.getComponent<RectTransform>();
  cardRect.setSizeDelta(cardSize_);
  cardRect.setAnchoredPosition({0.0f, 0.0f});
  card.getComponent<Image>()->sprite = rounded(glm::ivec2(cardSize_), 28);
  layout_.add(cardRect);

  // The upper edge of whatever comes next, counted from the card's centre. On a 610 high card it
  // starts at 253, and the first section box begins at 177.
  float y = p.height * 0.5f - 52.0f;
  auto place = [&](RectTransform& rt, glm::vec2 size, glm::vec2 at) {
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(at);
    layout_.add(rt);
  };
  place(*heading_->rectTransform(), {kCardWidth, 52.0f}, {0.0f, y - 26.0f});
  y -= 52.0f + 24.0f;

  const float inner = kCardWidth - 2.0f * kSide;
  for (size_t i = 0; i < sections.size(); ++i) {
    const ConsentSection& s = sections[i];
    const float descH = p.descriptionHeights[i];
    const float boxH = kInsetPad + kSwitch.y + 14.0f + descH + kInsetPad;
    Image& box = ui::makeImage(w, card, "ConsentSection_" + s.id,
                               rounded({static_cast<int>(inner), static_cast<int>(boxH)}, 18), {inner, boxH},
                               {0.0f, y - boxH * 0.5f});
    box.color = kInset;
    built_.emplace_back(box.gameObject());
    layout_.add(*box.rectTransform());
    GameObject& b = box.gameObject();
    const float top = boxH * 0.5f - kInsetPad;
    const float textWidth = inner - 2.0f * kInsetPad;
    // The title leaves room for the switch: 632 - 104 - 16 = 512 wide and moved 60 to the left, it
    // spans -316 to 196, and the switch 212 to 316.
    place(*makeLabel(w, b, "SectionTitle", s.title, 30, kTitle, TextAlignment::MiddleLeft).rectTransform(),
          {textWidth - kSwitch.x - 16.0f, kSwitch.y}, {-(kSwitch.x + 16.0f) * 0.5f, top - kSwitch.y * 0.5f});
    Toggle& toggle = makeSwitch(w, b, "ConsentToggle_" + s.id);
    place(*toggle.getComponent<RectTransform>(), kSwitch,
          {textWidth * 0.5f - kSwitch.x * 0.5f, top - kSwitch.y * 0.5f});
    if (Transform* knob = toggle.transform().find("Knob"))
      layout_.add(*knob->gameObject().getComponent<RectTransform>());
    // An earlier answer wins; initiallyOn counts only while the state is unknown.
    const int stored = ConsentStore::state(s.id);
    toggle.setIsOnWithoutNotify(stored == ConsentStore::kUnknown ? s.initiallyOn
                                                                 : stored == ConsentStore::kGranted);
    rows_.push_back({s.id, Ref<Toggle>(toggle)});
    place(
        *makeLabel(w, b, "SectionDescription", s.description, kDescriptionFont, kBody, TextAlignment::TopLeft)
             .rectTransform(),
        {textWidth, descH}, {0.0f, top - kSwitch.y - 14.0f - descH * 0.5f});
    y -= boxH + 24.0f;
  }

  if (!privacyPolicies.empty()) {
    Text& label = makeLabel(w, card, "PrivacyPoliciesLabel", "Privacy policies", 22, kMuted);
    built_.emplace_back(label.gameObject());
    place(*label.rectTransform(), {inner, 30.0f}, {0.0f, y - 15.0f});
    y -= 30.0f + 8.0f;
    Ref<GameObject> root(gameObject());
    for (size_t i = 0; i < privacyPolicies.size(); ++i) {
      Button& link =
          makeLinkButton(w, card, "PrivacyPolicyLink" + std::to_string(i), privacyPolicies[i].title);
      built_.emplace_back(link.gameObject());
      RectTransform& rt = *link.getComponent<RectTransform>();
      rt.setAnchoredPosition({0.0f, y - 24.0f});
      layout_.add(rt);
      // Copied, because the listener outlives this call and the caller's vector may not.
      const ConsentLink target = privacyPolicies[i];
      link.onClick.addListener([root, target] {
        if (root) DocumentPanel::open(root->world(), *root, target);
      });
      y -= 48.0f;
    }
  }

  RectTransform& closeRect = *closeButton->getComponent<RectTransform>();
  closeRect.setSizeDelta(kClose);
  // Counted from the card's lower edge, not from y. On the 610 high card the button's centre is at
  // -305 + 44 + 40 = -221 and its top at -181, 32 below the end of the last link row at -149.
  closeRect.setAnchoredPosition({0.0f, -p.height * 0.5f + 44.0f + kClose.y * 0.5f});
  layout_.add(closeRect);
  gameObject().setActive(true);
  // No canvas has this size, so if relayout finds no canvas now, update lays the card out once
  // there is one.
  laidOutFor_ = {-1.0f, -1.0f};
  relayout();
}

bool ConsentDialogView::isOpen() const {
  return gameObject().activeInHierarchy() && closed_ && !*closed_;
}

Toggle* ConsentDialogView::toggleFor(const std::string& id) const {
  for (const Row& r : rows_)
    if (r.id == id) return r.toggle.get();
  return nullptr;
}

// Stores every switch that still exists, touched or not, so a start value left alone becomes an
// answer. The waiting routine is released last, after the answers are stored.
void ConsentDialogView::close() {
  for (const Row& r : rows_)
    if (r.toggle) ConsentStore::setState(r.id, r.toggle->isOn());
  // Links opened from the dialog go with it.
  for (GameObject* child : gameObject().transform().children())
    if (child->name == "DocumentPanel") world().destroy(*child);
  if (ownsCanvas_) {
    GameObject& canvas = Canvas::rootOf(gameObject())->gameObject();
    canvas.setActive(false);
    world().destroy(canvas);
  } else {
    gameObject().setActive(false);
  }
  if (closed_) *closed_ = true;
}

void ConsentDialogView::relayout() {
  const Canvas* canvas = Canvas::rootOf(gameObject());
  if (!canvas) return;
  laidOutFor_ = canvas->size();
  const float zoom = dialog_style::fitZoom(laidOutFor_, cardSize_);
  layout_.apply(zoom);
  zoom_ = zoom;
}

void ConsentDialogView::update() {
  if (const Canvas* canvas = Canvas::rootOf(gameObject()); canvas && canvas->size() != laidOutFor_)
    relayout();
  // The switch shows its state by colour and by where its knob sits.
  for (const Row& r : rows_) {
    Toggle* t = r.toggle.get();
    if (!t) continue;
    if (Image* track = t->getComponent<Image>())
      track->color = t->isOn() ? dialog_style::kSwitchOn : dialog_style::kSwitchOff;
    // This position is set anew on every update, so the zoom is applied by hand. The 26 leaves a
    // margin of 4 at the track's end: half the track, 52, less 26 and half the knob, 22.
    if (Transform* knob = t->transform().find("Knob"))
      if (auto* rt = knob->gameObject().getComponent<RectTransform>())
        rt->setAnchoredPosition({(t->isOn() ? 1.0f : -1.0f) * 26.0f * zoom_, 0.0f});
  }
}

void ConsentDialogView::visitRefs(RefVisitor& v) {
  v(closeButton);
  v(card_);
  v(heading_);
  for (Ref<GameObject>& o : built_) v(o);
  for (Row& r : rows_) v(r.toggle);
}

ConsentDialog::ConsentDialog(ConsentDialogView& view) : view_(view) {}

ConsentDialog& ConsentDialog::addSection(ConsentSection section) {
  sections_.push_back(std::move(section));
  return *this;
}

ConsentDialog& ConsentDialog::addPrivacyPolicyLinks(std::vector<ConsentLink> links) {
  links_.insert(links_.end(), std::make_move_iterator(links.begin()), std::make_move_iterator(links.end()));
  return *this;
}

// The bool is shared by the view and the wait, and neither refers back to this ConsentDialog,
// which may therefore be gone before the wait ends.
wait::Awaiter ConsentDialog::showAndWait(World& world) {
  ConsentDialogView& view = view_ ? *view_ : buildConsentDialogCanvas(world);
  auto closed = std::make_shared<bool>(false);
  view.open(sections_, links_, closed);
  Ref<ConsentDialogView> alive(view);
  // A view destroyed without close, with its scene for example, does not set the bool; its dead
  // Ref ends the wait instead.
  return wait::until([closed, alive] { return *closed || !alive; });
}

}  // namespace sh
