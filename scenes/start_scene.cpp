// The first scene: the game's name on a plain backdrop while the terms and consent dialogs of a
// first start are answered, then the way on to the main menu.
#include "engine/ui/ui_factory.h"
#include "game/ads/init.h"
#include "scenes/consent_links.h"
#include "scenes/scene_builders.h"
#include "scenes/ui_layout.h"
#include "services/consent/dialog_style.h"

namespace sh {

void buildStartScene(World& world) {
  Canvas& canvas = ui::makeCanvas(world, "StartCanvas", 1280.0f, 720.0f, 0);
  canvas.matchWidthOrHeight = 0.5f;  // the title fills a portrait screen as well as a landscape one
  GameObject& root = canvas.gameObject();
  RectTransform& back = ui::makeRect(world, root, "Backdrop", {0.0f, 0.0f}, {0.0f, 0.0f});
  fillParent(back);
  back.gameObject().addComponent<Image>().color = {0.05f, 0.09f, 0.17f, 1.0f};
  RectTransform& pitch = ui::makeRect(world, root, "Pitch", {0.0f, 0.0f}, {0.0f, 0.0f});
  pitch.setAnchors({0.0f, 0.0f}, {1.0f, 0.2f});
  pitch.setSizeDelta({0.0f, 0.0f});
  pitch.gameObject().addComponent<Image>().color = {0.1f, 0.36f, 0.18f, 1.0f};
  RectTransform& line = ui::makeRect(world, pitch.gameObject(), "GoalLine", {0.0f, 6.0f}, {0.0f, 0.0f});
  line.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  line.gameObject().addComponent<Image>().color = {0.92f, 0.95f, 0.92f, 1.0f};

  Text& title = ui::makeText(world, root, "Title", "SAFE HANDS", {700.0f, 120.0f}, {0.0f, 150.0f}, 84);
  title.color = dialog_style::kAction;
  Text& tagline =
      ui::makeText(world, root, "Tagline", "Every save counts.", {680.0f, 50.0f}, {0.0f, 60.0f}, 32);
  tagline.color = dialog_style::kBody;

  Button& play = dialog_style::makeActionButton(world, root, "ContinueButton", "CONTINUE", {360.0f, 96.0f});
  play.getComponent<RectTransform>()->setAnchoredPosition({0.0f, -110.0f});
  play.gameObject().transform().find("Text")->gameObject().getComponent<Text>()->fontSize = 40;
  play.gameObject().setActive(false);

  Init& init = world.createObject("Init").addComponent<Init>();
  init.links = consentLinks();
  init.wayOn = play.gameObject();
  Ref<Init> target(init);
  play.onClick.addPersistentListener([target] {
    if (target) target->GoToMainMenu();
  });
}

}  // namespace sh
