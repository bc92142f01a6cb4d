#include "content/stadium.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_factory.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/menus/main_menu.h"
#include "game/menus/save_notice.h"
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

  Text& notice =
      ui::makeText(world, canvas, "SaveNoticeText", SaveNotice::kNotice, {900.0f, 40.0f}, {0.0f, 80.0f}, 24);
  notice.color = {0.9f, 0.15f, 0.1f, 1.0f};
  notice.raycastTarget = false;
  notice.setEnabled(false);
  canvas.addComponent<SaveNotice>().noticeText = Ref<Text>(notice);

  MainMenu& menu = world.createObject("MainMenu").addComponent<MainMenu>();
  menu.statsInfoText = Ref<Text>(stats);
  Ref<MainMenu> target(menu);
  play.onClick.addPersistentListener([target] {
    if (target) target->PlayGame();
  });
}

}  // namespace sh
