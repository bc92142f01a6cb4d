/*
 * Builds the hidden glove shop and connects it to its rewarded ad. buildShopPanel creates the
 * panel under root and fills the fields of its ShopPanel component, with helpers making the glove
 * button template and the ad unit. Later, control passes through events: a press on the offer
 * calls the ShopPanel, and the ad unit's answers come back to it through the listeners set in
 * wireRewardedAd.
 */
#include "scenes/shop_panel_scene.h"

#include "content/flags.h"
#include "content/glove_designs.h"
#include "engine/core/resources.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_factory.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/match/fade.h"
#include "game/shop/glove_select_button.h"
#include "game/shop/shop_panel.h"
#include "scenes/ui_layout.h"
#include "services/ads/ad_units.h"

namespace sh {
namespace {

// Opaque: the overlay's shop button lies under it.
const glm::vec4 kBackdrop{0.05f, 0.09f, 0.16f, 1.0f};
const glm::vec4 kGold{1.0f, 0.85f, 0.3f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A look's place in this list is its index: designs fill 0 to kGloveDesignCount - 1, then come the
// unaffordable and the affordable picture. With 10 designs those two are at 10 and 11, so the
// order here must not change.
std::vector<std::shared_ptr<Texture>> gloveLooks() {
  std::vector<std::shared_ptr<Texture>> out;
  for (int i = 0; i < content::kGloveDesignCount; ++i)
    out.push_back(Resources::load<Texture>(content::gloveDesignPath(i)));
  out.push_back(Resources::load<Texture>(content::kGloveUnaffordablePath));
  out.push_back(Resources::load<Texture>(content::kGloveAffordablePath));
  return out;
}

// Switched off, so only its clones are seen. Its face is the highlight of the chosen glove; the
// glove's picture takes the taps, so a button without the highlight still answers.
Button& makeGloveButtonTemplate(World& world, GameObject& panel) {
  GameObject& button =
      ui::makeRect(world, panel, "GloveSelectButton", {170.0f, 130.0f}, {0.0f, 0.0f}).gameObject();
  Image& face = button.addComponent<Image>();
  face.sprite = Resources::load<Sprite>(content::kGloveHighlightPath);
  face.setEnabled(false);
  Button& widget = button.addComponent<Button>();
  // Inside the highlight's frame, so that the frame shows around it; dark gloves stand out on it.
  ui::makeImage(world, button, "GloveCard", Resources::load<Sprite>(content::kGloveCardPath),
                {154.0f, 114.0f}, {0.0f, 0.0f})
      .color = {0.15f, 0.2f, 0.29f, 1.0f};

  // Being 96 high and centred at y 12, the picture reaches from -36 to 60. The price, 28 high at y
  // -50, starts right under it at -36, so resizing one means moving the other.
  RawImage& picture = ui::makeRect(world, button, "GloveImage", {96.0f, 96.0f}, {0.0f, 12.0f})
                          .gameObject()
                          .addComponent<RawImage>();
  // Covers the picture's upper right corner: it spans x 18 to 58 and y 20 to 60, while the picture
  // ends at x 48 and y 60.
  GameObject& padlock = ui::makeRect(world, button, "Padlock", {40.0f, 40.0f}, {38.0f, 40.0f}).gameObject();
  RawImage& lock = padlock.addComponent<RawImage>();
  lock.texture = Resources::load<Texture>(content::kPadlockTexture);
  lock.raycastTarget = false;
  padlock.setActive(false);
  Text& price = ui::makeText(world, button, "GlovePrice", "", {160.0f, 28.0f}, {0.0f, -50.0f}, 24);
  price.color = kGold;
  price.raycastTarget = false;

  GloveSelectButton& glove = button.addComponent<GloveSelectButton>();
  glove.gloveTextures = gloveLooks();
  glove.gloveImage = Ref<GameObject>(picture.gameObject());
  glove.padlock = Ref<GameObject>(padlock);
  glove.glovePriceText = Ref<Text>(price);
  button.setActive(false);
  return widget;
}

// Turns the ad unit's events into calls on the shop. Each listener holds a Ref and tests it,
// because the unit hangs from root and may outlive the shop.
void wireRewardedAd(World& world, ShopPanel& shop, GameObject& root) {
  // On the overlay itself, not on the panel: a load asked for stays alive when the panel closes.
  RewardedAdUnit& ad = world.createObject("ShopRewardedAd", &root).addComponent<RewardedAdUnit>();
  Ref<ShopPanel> self(shop);
  ad.onAdLoaded.addPersistentListener([self] {
    if (self) self->OnPreloadRewardedVideo(1);
  });
  ad.onAdFailedToLoad.addPersistentListener([self] {
    if (self) self->RewardedAdFailed();
  });
  // For a watched ad this comes before the closed event, so OnRewardGame has run by the time
  // RewardAdClosed is called.
  ad.onUserEarnedReward.addPersistentListener([self] {
    if (self) self->OnRewardGame();
  });
  ad.onAdClosed.addPersistentListener([self] {
    if (self) self->RewardAdClosed();
  });
  // Asked to show without an ad: the same way back as a closed one.
  ad.onAdFailedToShow.addPersistentListener([self] {
    if (self) self->RewardAdClosed();
  });
  shop.myRewardedAdShop = ad;
}

}  // namespace

void buildShopPanel(World& world, PauseManagerPersistent& manager, GameObject& root) {
  GameObject& panel = ui::makeRect(world, root, "ShopPanel", {0.0f, 0.0f}, {0.0f, 0.0f}).gameObject();
  fillParent(*panel.getComponent<RectTransform>());
  panel.addComponent<Image>().color = kBackdrop;
  ShopPanel& shop = panel.addComponent<ShopPanel>();
  shop.canvas = Ref<GameObject>(panel);
  shop.portraitScale = 1.6f;

  Text& headline = ui::makeText(world, panel, "ShopTopText", "", {896.0f, 50.0f}, {0.0f, 317.0f}, 34);
  headline.color = kGold;
  headline.raycastTarget = false;
  headline.gameObject().addComponent<Fade>();
  shop.topText = Ref<Text>(headline);

  Button& offer = ui::makeButton(world, panel, "RewardAdButton", "WATCH AN AD: +*** CREDITS", {480.0f, 64.0f},
                                 {0.0f, -310.0f});
  offer.getComponent<Image>()->color = {0.12f, 0.45f, 0.2f, 1.0f};  // deep enough for white text
  // The label is found by the name "Text" and used unchecked, so makeButton has to keep giving its
  // label that name.
  Text& caption = *offer.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
  caption.color = kWhite;
  caption.fontSize = 26;
  caption.gameObject().addComponent<Fade>();
  Ref<ShopPanel> self(shop);
  offer.onClick.addPersistentListener([self] {
    if (self) self->PlayRewardAd();
  });
  offer.gameObject().setActive(false);
  shop.rewardAdButton = Ref<Button>(offer);
  shop.rewardAdButtonText = Ref<Text>(caption);

  shop.gloveSelectButton = Ref<Button>(makeGloveButtonTemplate(world, panel));

  GameObject& mask = ui::makeRect(world, panel, "ShopMask", {0.0f, 0.0f}, {0.0f, 0.0f}).gameObject();
  fillParent(*mask.getComponent<RectTransform>());
  mask.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.5f};
  mask.setActive(false);
  shop.mask = Ref<GameObject>(mask);

  wireRewardedAd(world, shop, root);
  // Switching the panel on later does not by itself show the offer, the template or the mask, as
  // each was switched off separately above.
  panel.setActive(false);
  manager.shopPanel = Ref<GameObject>(panel);
}

}  // namespace sh
