/*
 * Builds the house ad's canvas and returns Refs to the parts that change while it is up. It
 * neither counts down nor listens for the close press: the ad unit does both, and destroys root to
 * take the ad away.
 */
#include "services/ads/house_ad_panel.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui_factory.h"
#include "services/ads/ad_service.h"

namespace sh {

std::string houseAdCountdownText(int secondsLeft) {
  return "Ad closes in " + std::to_string(secondsLeft);
}

HouseAdPanel makeHouseAdPanel(World& world, bool rewarded) {
  Canvas& canvas = ui::makeCanvas(world, "HouseAd", 1280.0f, 720.0f, AdService::kPanelSortingOrder);
  canvas.matchWidthOrHeight = 0.5f;
  GameObject& root = canvas.gameObject();

  // The backdrop takes every press, so nothing of the game below can be touched.
  RectTransform& back = ui::makeRect(world, root, "Backdrop", {0.0f, 0.0f}, {0.0f, 0.0f});
  // Size 0 from makeRect together with these anchors makes the backdrop exactly as large as the
  // canvas.
  back.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  back.gameObject().addComponent<Image>().color = {0.04f, 0.09f, 0.16f, 0.97f};

  GameObject& face = back.gameObject();
  ui::makeText(world, face, "Title", "SAFE HANDS", {900.0f, 110.0f}, {0.0f, 170.0f}, 72).color = {1, 1, 1, 1};
  ui::makeText(world, face, "Tagline",
               rewarded ? "Watch to the end for your reward." : "Every save counts. Keep playing!",
               {900.0f, 60.0f}, {0.0f, 70.0f}, 32)
      .color = {0.85f, 0.9f, 1.0f, 1.0f};
  // Starts with the full wait, "Ad closes in 3", so the text is right before the unit first
  // updates it.
  Text& countdown = ui::makeText(world, face, "Countdown", houseAdCountdownText(AdService::kHouseAdSeconds),
                                 {600.0f, 50.0f}, {0.0f, -60.0f}, 28);
  countdown.color = {0.7f, 0.75f, 0.8f, 1.0f};
  Button& close = ui::makeButton(world, face, "CloseAdButton", "CLOSE", {240.0f, 90.0f}, {0.0f, -190.0f});
  close.gameObject().setActive(false);

  return {root, countdown, close};
}

}  // namespace sh
