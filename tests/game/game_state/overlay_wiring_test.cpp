/*
 * Checks the overlay's bookkeeping in a bare world: which objects count as open panels, how they
 * are closed together, and how the canvases of the current screen are hidden and shown. References
 * are wired by hand, and unwired ones must be tolerated throughout.
 */
#include "game/game_state/overlay_wiring.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "tests/support/world_fixture.h"

namespace sh::test {
namespace {

class OverlayWiringTest : public WorldTest {
 protected:
  GameObject& closed(const char* name) {
    GameObject& o = world.createObject(name);
    o.setActive(false);
    return o;
  }
};

TEST_F(OverlayWiringTest, AnyOpenPanelCountsAndClosingShutsThemAll) {
  OverlayWiring overlay;
  EXPECT_FALSE(overlay.anyPanelOpen());  // nothing wired: nothing open
  overlay.optionsMenu = closed("Options");
  overlay.rUSureMenu = closed("Sure");
  overlay.howToPlayPanel = closed("HowToPlay");
  overlay.shopPanel = closed("Shop");
  overlay.nextButton = closed("Next");
  overlay.nextButton->setActive(true);
  EXPECT_FALSE(overlay.anyPanelOpen());  // a button is no panel
  // Opening the panels one at a time shows that each alone is enough to count as open; opened
  // together, a forgotten one would go unnoticed.
  for (Ref<GameObject>* panel :
       {&overlay.optionsMenu, &overlay.rUSureMenu, &overlay.howToPlayPanel, &overlay.shopPanel}) {
    SCOPED_TRACE((*panel)->name);
    (*panel)->setActive(true);
    EXPECT_TRUE(overlay.anyPanelOpen());
    overlay.closePanels();
    EXPECT_FALSE(overlay.anyPanelOpen());
    EXPECT_FALSE((*panel)->activeSelf());
  }
  EXPECT_TRUE(overlay.nextButton->activeSelf());
  OverlayWiring::setShown(Ref<GameObject>(), true);  // unwired: left alone
}

TEST_F(OverlayWiringTest, OtherCanvasesAreHiddenAndShownThroughTheirGroups) {
  GameObject& a = world.createObject("A");
  a.tag = "otherCanvas";
  CanvasGroup& group = a.addComponent<CanvasGroup>();
  GameObject& bare = world.createObject("B");
  bare.tag = "otherCanvas";
  world.createObject("Untagged").addComponent<CanvasGroup>();

  OverlayWiring overlay;
  overlay.setOtherCanvases(world, false);
  // Canvases are found by tag. The one without a CanvasGroup is still listed, so hiding has to
  // cope with the absent component, and the untagged one is left out.
  EXPECT_EQ(overlay.otherCanvases.size(), 2u);
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(group.interactable);
  overlay.setOtherCanvases(world, true);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(group.interactable);
}

}  // namespace
}  // namespace sh::test
