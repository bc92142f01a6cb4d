// The screens' own canvases; their screens fill them in. The match scene is in action_scene.cpp.
#include "engine/ui/ui_factory.h"
#include "scenes/scene_builders.h"
#include "scenes/screen_canvas.h"

namespace sh {

void buildTeamSelectionScene(World& world) {
  GameObject& canvas = makeScreenCanvas(world, "TeamSelectionCanvas");
  ui::makeText(world, canvas, "Title", "CHOOSE YOUR TEAM", {900.0f, 80.0f}, {0.0f, 300.0f}, 44);
  ui::makeText(world, canvas, "bottomText", "", {400.0f, 60.0f}, {0.0f, -300.0f}, 24);
}

void buildMatchIntroScene(World& world) {
  GameObject& canvas = makeScreenCanvas(world, "MatchIntroCanvas");
  ui::makeText(world, canvas, "RoundName", "", {900.0f, 80.0f}, {0.0f, 250.0f}, 48);
}

void buildMatchResultScene(World& world) {
  GameObject& canvas = makeScreenCanvas(world, "MatchResultCanvas");
  ui::makeText(world, canvas, "Result", "", {900.0f, 80.0f}, {0.0f, 250.0f}, 48);
}

}  // namespace sh
