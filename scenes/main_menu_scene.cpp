#include "content/stadium.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_factory.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/menus/main_menu.h"
#include "game/menus/stadium_menu.h"
#include "scenes/scene_builders.h"
#include "scenes/screen_canvas.h"

namespace sh {

void buildMainMenuScene(World& world) {
  GameObject& stadium = content::buildStadium(world, "StadiumMenu");
  stadium.tag = "stadiumMenu";
  stadium.addComponent<StadiumMenu>();
  buildPersistentManager(world);
  makeMenuCamera(world);

  GameObject& canvas = makeScreenCanvas(world, "MainMenuCanvas");
  ui::makeText(world, canvas, "Title", "SAFE HANDS", {900.0f, 120.0f}, {0.0f, 200.0f}, 72);
  Button& play = ui::makeButton(world, canvas, "PlayButton", "PLAY", {320.0f, 100.0f}, {0.0f, -40.0f});
  Text& stats = ui::makeText(world, canvas, "statsInfoText", "", {700.0f, 120.0f}, {0.0f, -230.0f}, 26);

  MainMenu& menu = world.createObject("MainMenu").addComponent<MainMenu>();
  menu.statsInfoText = Ref<Text>(stats);
  Ref<MainMenu> target(menu);
  play.onClick.addPersistentListener([target] {
    if (target) target->PlayGame();
  });
}

}  // namespace sh
