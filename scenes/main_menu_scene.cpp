#include "content/crowd.h"
#include "content/menu_props.h"
#include "content/stadium.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/outline.h"
#include "engine/ui/ui_factory.h"
#include "game/appearance/crowd_motion.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/menus/camera_follow_object.h"
#include "game/menus/main_menu.h"
#include "game/menus/save_notice.h"
#include "game/menus/stadium_menu.h"
#include "scenes/scene_builders.h"
#include "scenes/screen_canvas.h"

namespace sh {
namespace {

// Where the fly-in ends: with the camera on this rig it then sees what every other menu sees.
constexpr glm::vec3 kRigRest{0.0f, -16.0f, 100.0f};
// Where it starts: high above the far end, about a second and a half away.
constexpr glm::vec3 kRigStart = kRigRest + glm::vec3(50.0f, 70.0f, -190.0f);

GameObject& makeCameraRig(World& world) {
  GameObject& rig = world.createObject("CameraRig");
  rig.transform().setPosition(kRigRest);
  world.find("MenuCamera")->transform().setParent(&rig.transform(), true);
  rig.transform().setPosition(kRigStart);
  return rig;
}

}  // namespace

void buildMainMenuScene(World& world) {
  GameObject& stadium = content::buildStadium(world, "StadiumMenu");
  stadium.tag = "stadiumMenu";
  stadium.addComponent<StadiumMenu>();
  if (Transform* crowd = stadium.transform().find("CrowdStands"))
    crowd->gameObject().addComponent<CrowdMotion>().recolour = content::colourCrowd;
  buildPersistentManager(world);
  makeMenuCamera(world);
  GameObject& rig = makeCameraRig(world);

  // On the roof of the stand behind the goal, above the title.
  content::Floodlight light = content::buildFloodlight(world, {14.7f, 31.5f, 102.5f}, 14.5f);
  light.housing->tag = "reflectorContainer";
  light.lamp->tag = "reflectorLight";
  // Larger than life, so that from the stands it reads beside the statistics in landscape and
  // below them in portrait.
  GameObject& golman = content::buildMenuGoalkeeper(world, "golman", {-5.62f, 0.0f, 27.02f}, 213.1f, 2.1f);
  golman.setActive(false);

  GameObject& canvas = makeScreenCanvas(world, "MainMenuCanvas");
  Text& title = ui::makeText(world, canvas, "Title", "SAFE HANDS", {900.0f, 120.0f}, {0.0f, 200.0f}, 72);
  title.color = {1.0f, 0.85f, 0.25f, 1.0f};
  readableOverScene(title);
  Outline& rim = title.gameObject().addComponent<Outline>();
  rim.effectColor = {0.08f, 0.1f, 0.16f, 1.0f};
  rim.effectDistance = {3.0f, 3.0f};
  Button& play = ui::makeButton(world, canvas, "PlayButton", "PLAY", {320.0f, 100.0f}, {0.0f, -40.0f});
  Text& stats = ui::makeText(world, canvas, "statsInfoText", "", {700.0f, 120.0f}, {0.0f, -230.0f}, 26);
  stats.color = {1.0f, 1.0f, 1.0f, 1.0f};
  readableOverScene(stats);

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

  CameraFollowObject& fly = rig.addComponent<CameraFollowObject>();
  fly.gameTitle = Ref<GameObject>(title.gameObject());
  fly.playButton = Ref<GameObject>(play.gameObject());
  fly.gameStats = Ref<Text>(stats);
  fly.reflectorOn = light.lit;
  fly.golman = Ref<GameObject>(golman);
}

}  // namespace sh
