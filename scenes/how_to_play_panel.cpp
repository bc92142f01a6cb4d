// The how-to-play slides: one page per thing a new keeper must know, each a picture and a line.
#include "scenes/how_to_play_panel.h"

#include <array>
#include <string>

#include "content/tutorial_sprites.h"
#include "engine/core/resources.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_factory.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/tutorial/tut_page.h"
#include "game/tutorial/tut_page_indicator.h"
#include "game/tutorial/tut_slide_show.h"
#include "game/tutorial/tutorial_layout.h"

namespace sh {
namespace {

using Place = TutorialLayout::Place;

const glm::vec4 kPanelColour{0.06f, 0.1f, 0.18f, 1.0f};
const glm::vec4 kGold{1.0f, 0.85f, 0.25f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The length comes from the slide list, so a caption too many does not compile, while one too few
// leaves a null pointer at the end. Caption i belongs to slide i.
constexpr std::array<const char*, content::kHowToPlaySlides.size()> kCaptions = {
    "WATCH WHERE THE TAKER AIMS", "TAP WHERE YOUR KEEPER SHOULD DIVE",
    "DRAG TO STEER THE GLOVES",   "THREE SAVES IN A ROW SCORE A GOAL",
    "HARD MODE PAYS DOUBLE",
};
constexpr float kDotSize = 18.0f;
// Measured from centre to centre: dots 18 wide set 36 apart leave 18 free between them.
constexpr float kDotGap = 36.0f;

// Where each part goes on a wide and on a tall screen. The overlay scales with the screen's
// width, so a tall screen has more than three times the height to fill. On a wide screen the
// panel leaves the corners free, where the screens keep their buttons.
struct Shape {
  // Helpers take a pointer to one of these members, so a single argument such as &Shape::title
  // picks the matching place from both the wide and the tall shape.
  Place panel, title, frame, picture, caption, dots, button, buttonLabel;
};
// Frame and picture share an offset, and the frame is 8 units larger each way, so a border of 4
// shows on every side. Change the two together.
const Shape kLandscape{
    .panel = {.size = {900, 680}},
    .title = {.offset = {0, 296}, .size = {900, 60}, .fontSize = 40},
    .frame = {.offset = {0, 62}, .size = {648, 368}},
    .picture = {.offset = {0, 62}, .size = {640, 360}},
    .caption = {.offset = {0, -160}, .size = {860, 50}, .fontSize = 34},
    .dots = {.offset = {0, -212}, .size = {300, 30}},
    .button = {.offset = {0, -282}, .size = {260, 64}},
    .buttonLabel = {.fontSize = 30},
};
// The dots are scaled and not resized, because they are set out once in fixed units inside their
// holder: at scale 2 the 36 between them becomes 72. The frame's border here is 6, from 1132
// against 1120.
const Shape kPortrait{
    .panel = {.size = {1200, 1340}},
    .title = {.offset = {0, 595}, .size = {1100, 100}, .fontSize = 72},
    .frame = {.offset = {0, 205}, .size = {1132, 642}},
    .picture = {.offset = {0, 205}, .size = {1120, 630}},
    .caption = {.offset = {0, -215}, .size = {1100, 180}, .fontSize = 62},
    .dots = {.offset = {0, -360}, .size = {300, 30}, .scale = 2},
    .button = {.offset = {0, -520}, .size = {520, 130}},
    .buttonLabel = {.fontSize = 56},
};

// A rectangle laid out as `part` says, on a wide screen until the panel first opens.
RectTransform& piece(World& world, TutorialLayout& layout, GameObject& parent, std::string name,
                     Place Shape::*part) {
  RectTransform& rt =
      ui::makeRect(world, parent, std::move(name), (kLandscape.*part).size, (kLandscape.*part).offset);
  // Both places are stored with the rectangle, so the layout can switch it later. A part created
  // without this entry would keep its wide-screen place on a tall screen.
  layout.pieces.push_back({Ref<RectTransform>(rt), kLandscape.*part, kPortrait.*part});
  return rt;
}

Text& label(World& world, TutorialLayout& layout, GameObject& parent, std::string name, const char* text,
            Place Shape::*part, glm::vec4 colour) {
  Text& t = piece(world, layout, parent, std::move(name), part).gameObject().addComponent<Text>(text);
  // Only the starting size; the tall one reaches the layout through the entry that piece() adds.
  t.fontSize = (kLandscape.*part).fontSize;
  t.color = colour;
  return t;
}

}  // namespace

GameObject& buildHowToPlayPanel(World& world, PauseManagerPersistent& manager, GameObject& overlay) {
  RectTransform& panelRect = ui::makeRect(world, overlay, "HowToPlayPanel", kLandscape.panel.size, {0, 0});
  GameObject& panel = panelRect.gameObject();
  TutorialLayout& layout = panel.addComponent<TutorialLayout>();
  // The panel is entered by hand, as piece() needs a layout that already exists and this one sits
  // on the panel itself.
  layout.pieces.push_back({Ref<RectTransform>(panelRect), kLandscape.panel, kPortrait.panel});
  panel.addComponent<Image>().color = kPanelColour;

  label(world, layout, panel, "Title", "HOW TO PLAY", &Shape::title, kGold);
  GameObject& dots = piece(world, layout, panel, "PageIndicators", &Shape::dots).gameObject();

  TutSlideShow& show = panel.addComponent<TutSlideShow>();
  // Centres the row on its holder. Five pages give -0.5 * 36 * 4 = -72, so the dots stand at -72,
  // -36, 0, 36 and 72.
  const float firstDot = -0.5f * kDotGap * static_cast<float>(kCaptions.size() - 1);
  for (size_t i = 0; i < kCaptions.size(); ++i) {
    const std::string n = std::to_string(i);
    // Dots are children of the holder, not of the layout's list, so they move and scale with it.
    GameObject& dot = ui::makeRect(world, dots, "PageIndicator" + n, {kDotSize, kDotSize},
                                   {firstDot + kDotGap * static_cast<float>(i), 0.0f})
                          .gameObject();
    dot.addComponent<RawImage>().texture = Resources::load<Texture>(content::kPageDot);
    dot.addComponent<TutPageIndicator>().id = static_cast<int>(i);

    // A page is a bare holder: its picture and line are placed against the panel's centre.
    GameObject& page = ui::makeRect(world, panel, "TutPage" + n, {0.0f, 0.0f}, {0.0f, 0.0f}).gameObject();
    TutPage& tutPage = page.addComponent<TutPage>();
    tutPage.id = static_cast<int>(i);
    // Page and dot carry the same id, and the page also refers to its dot directly.
    tutPage.tutPageIndicator = dot;
    piece(world, layout, page, "Frame", &Shape::frame).gameObject().addComponent<Image>().color = {
        1.0f, 1.0f, 1.0f, 0.9f};
    piece(world, layout, page, "Picture", &Shape::picture).gameObject().addComponent<RawImage>().texture =
        Resources::load<Texture>(content::kHowToPlaySlides[i]);
    label(world, layout, page, "Caption", kCaptions[i], &Shape::caption, kWhite);

    // Both lists grow in the same pass, so an index names a page and its own dot in either list.
    show.tutPages.emplace_back(page);
    show.tutPageIndicators.emplace_back(dot);
  }

  Button& close = ui::makeButton(world, panel, "HowToPlayCloseButton", "GOT IT", kLandscape.button.size,
                                 kLandscape.button.offset);
  close.getComponent<Image>()->color = kGold;
  // makeButton creates the rectangle and its label itself, so both are entered here and not
  // through piece().
  layout.pieces.push_back(
      {Ref<RectTransform>(close.getComponent<RectTransform>()), kLandscape.button, kPortrait.button});
  Text& closeLabel = *close.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
  closeLabel.fontSize = kLandscape.buttonLabel.fontSize;
  // These places set nothing but the font size: 30 on a wide screen, 56 on a tall one.
  layout.pieces.push_back(
      {Ref<RectTransform>(closeLabel.rectTransform()), kLandscape.buttonLabel, kPortrait.buttonLabel});
  // The listener holds a reference that it tests on each click, so a click does nothing once the
  // manager is gone.
  Ref<PauseManagerPersistent> self(manager);
  close.onClick.addPersistentListener([self] {
    if (self) self->ResumeGame();
  });

  // Switched off only after the pages, lists and button are complete.
  panel.setActive(false);
  return panel;
}

}  // namespace sh
